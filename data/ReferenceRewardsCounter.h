#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceRewardCounter.h"

namespace Qorv {

/// The designer reward cycles (ReferenceType::RewardsCounter).
class ReferenceRewardsCounter : public ReferenceCollectionOf<ReferenceRewardCounter> {};

} // namespace Qorv
