#pragma once

#include "data/DataLong.h"
#include "data/DataCollection.h"

namespace Qorv {

/// The player's counters (ReferenceType::Longs).
class DataLongs : public DataCollectionOf<DataLong, ReferenceType::Longs> {};

} // namespace Qorv
