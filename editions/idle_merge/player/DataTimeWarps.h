#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataTimeWarp.h"

namespace Qorv {

/// The player's time warps (ReferenceType::TimeWarps), one record per warp.
class DataTimeWarps : public DataCollectionOf<DataTimeWarp, ReferenceType::TimeWarps> {};

} // namespace Qorv
