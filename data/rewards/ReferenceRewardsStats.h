#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/rewards/ReferenceRewardStats.h"

namespace Qorv {

/// The statistics rewards of a match (ReferenceType::Rewards in the follower edition).
class ReferenceRewardsStats : public ReferenceCollectionOf<ReferenceRewardStats> {};

} // namespace Qorv
