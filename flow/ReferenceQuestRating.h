#pragma once

#include "data/reference/ReferenceQuest.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on the player's place in a leaderboard ("quest.rating"): its amount is the place
/// counted from 1 in the player's leaderboard record topId (ReferenceType::Tops), or NotRanked
/// while the player is not in it. Lower is better: a grade is reached by every place up to its
/// goal, so goal 10 is reached by places 1 to 10.
/// Designer field and JSON key after the base's: "topId".
class ReferenceQuestRating : public ReferenceQuest {
public:
    /// The amount of a player who has no place in the leaderboard.
    static constexpr double NotRanked = 9999.0;

    std::string QuestType() const override { return "quest.rating"; }
    /// Amount = the place + 1 (NotRanked when the player has not entered or has no place), then
    /// the completion test.
    void Check() override;
    /// The period test, then follows the leaderboard record's changes; nothing is checked at load.
    void Init(IPayer* payer) override;
    /// Only a leaderboard that has rows can place the player: while its members are empty (no
    /// leaderboard logic fills them in this game), the quest is not offered.
    bool Achievable() const override;

    const std::string& TopId() const { return topId; }
    void SetTopId(std::string value) { topId = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// Reached when the goal is at or above the amount.
    bool Reached(const ReferenceQuestGrade& grade, double amount) const override;

    std::string topId = "tops.earnings";

private:
    QuestBinding binding;
};

} // namespace Qorv
