#pragma once

#include "data/reference/ReferenceQuest.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on merges ("quest.merge"): every merge of any ship kind (the merge event of the
/// player's ship collection, IUnitMerges) adds 1 to its amount.
class ReferenceQuestMerge : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.merge"; }
    /// Follows the merge event, then the period test; nothing is counted at load.
    void Init(IPayer* payer) override;
    /// One merge: Amount + 1, then the completion test. Check alone (as collecting a grade runs
    /// it) only tests completion, so that it never counts a merge that did not happen.
    void OnMerge();

private:
    QuestBinding binding;
};

} // namespace Qorv
