#pragma once

#include "data/reference/Reference.h"
#include "data/rewards/ReferenceRewardsUniversal.h"

#include <memory>
#include <string>

namespace Qorv {

/// A cycle of reward sets (a daily bonus): which step comes next is kept by the player's long
/// record dataCounterId. Designer fields after the base's: "rewards", "dataCounterId". JSON key
/// after the base's: "rewardId" (the dataCounterId); the rewards are not in its JSON.
class ReferenceRewardCounter : public Reference {
public:
    /// The steps of the cycle, in order.
    ReferenceRewardsUniversal* Rewards() const { return rewards.get(); }
    const std::string& DataCounterId() const { return dataCounterId; }
    void SetDataCounterId(std::string value) { dataCounterId = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::shared_ptr<ReferenceRewardsUniversal> rewards = std::make_shared<ReferenceRewardsUniversal>();
    std::string dataCounterId;
};

} // namespace Qorv
