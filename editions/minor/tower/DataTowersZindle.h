#pragma once

#include "data/player/DataCollection.h"
#include "editions/minor/tower/DataTowerZindle.h"

namespace Qorv {

/// The player's towers (ReferenceType::Towers), one per designer tower.
class DataTowersZindle : public DataCollectionOf<DataTowerZindle, ReferenceType::Towers> {};

} // namespace Qorv
