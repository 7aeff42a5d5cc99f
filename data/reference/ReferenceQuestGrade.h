#pragma once

#include "data/reference/Reference.h"
#include "data/rewards/ReferenceRewardResource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class IPrice;

/// One grade of a quest: the amount that completes it and the resource reward it pays.
/// Designer fields after the base's: "level", "amount", "reward", "iconUnactive".
/// JSON keys after the base's: "level", "amount", "reward" (the reward's dictionary; reading gives
/// the reward the id of the grade + ".reward").
class ReferenceQuestGrade : public Reference {
public:
    ReferenceQuestGrade();

    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }
    /// The goal that completes the grade.
    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    /// The reward paid when the grade is collected.
    IPrice* Reward() const { return reward.get(); }
    ReferenceRewardResource& RewardResource() { return *reward; }
    /// Resource path of the icon shown while the grade is not reached.
    const std::string& IconUnactive() const { return iconUnactive; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t level = 1;
    double amount = 1.0;
    // Never empty: read in place.
    std::shared_ptr<ReferenceRewardResource> reward;
    std::string iconUnactive;
};

} // namespace Qorv
