#pragma once

#include "data/prices/IPrice.h"
#include "data/reference/ReferenceCollection.h"
#include "data/rewards/ReferenceRewardWeight.h"

#include <memory>
#include <vector>

namespace Qorv {

/// The rewards of a roulette, one of which is picked by weight.
class ReferenceRewardsWeight : public ReferenceCollectionOf<ReferenceRewardWeight> {
public:
    /// The rewards in list order, as prices (valid while the collection holds them).
    std::vector<IPrice*> Rewards() const;
    /// One reward picked by weight: a float r drawn in [0, total weight] (both ends possible),
    /// each weight in list order taken off r, the first that brings r to 0 or below is the pick.
    /// A weight of 0 is never picked, except by a draw of exactly 0, which picks the first reward.
    /// Logs "Summ: {0}; Rnd: {1}". nullptr for an empty list.
    std::shared_ptr<ReferenceRewardWeight> GetOne() const;
};

} // namespace Qorv
