#pragma once

#include "data/player/DataLong.h"
#include "data/player/DataCollection.h"

namespace Qorv {

/// The player's counters (ReferenceType::Longs).
class DataLongs : public DataCollectionOf<DataLong, ReferenceType::Longs> {};

} // namespace Qorv
