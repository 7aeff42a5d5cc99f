#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"

namespace Qorv {

/// The player's upgrade lines (ReferenceType::PermatentBonuses), one record per line.
class DataPermanentBonuses : public DataCollectionOf<DataPermanentBonus, ReferenceType::PermatentBonuses> {};

} // namespace Qorv
