#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceRewardStats.h"

namespace Qorv {

/// The statistics rewards of a match (ReferenceType::Rewards in the follower edition).
class ReferenceRewardsStats : public ReferenceCollectionOf<ReferenceRewardStats> {};

} // namespace Qorv
