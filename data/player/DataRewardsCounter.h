#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataRewardCounter.h"

namespace Qorv {

/// The player's reward cycles (ReferenceType::RewardsCounter), held by the profiles of the editions
/// with a daily bonus.
class DataRewardsCounter : public DataCollectionOf<DataRewardCounter, ReferenceType::RewardsCounter> {};

} // namespace Qorv
