#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/rewards/ReferenceRewardCounter.h"

namespace Qorv {

/// The designer reward cycles (ReferenceType::RewardsCounter).
class ReferenceRewardsCounter : public ReferenceCollectionOf<ReferenceRewardCounter> {};

} // namespace Qorv
