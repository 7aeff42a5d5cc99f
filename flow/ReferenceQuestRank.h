#pragma once

#include "data/reference/ReferenceQuest.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on the player's level ("quest.rank"): at every change of the experience resource its
/// amount becomes the level of the rank service's current rank. The quests bind while the profile
/// loads, before the rank service does, so on the change that crosses a level the quest still
/// reads the rank from before it and catches up at the next change.
class ReferenceQuestRank : public ReferenceQuest {
public:
    /// The experience record the quest follows.
    static constexpr const char* ExperienceId = "resources.experience";

    std::string QuestType() const override { return "quest.rank"; }
    /// Amount = the current rank's level when there is a rank service with a current rank, then
    /// the completion test.
    void Check() override;
    /// Follows the experience record's changes, checks once, then the period test.
    void Init(IPayer* payer) override;
    /// The name as written.
    std::string Name() const override { return name; }

private:
    QuestBinding binding;
};

} // namespace Qorv
