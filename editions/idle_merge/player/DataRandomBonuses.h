#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataRandomBonus.h"

namespace Qorv {

/// The player's floating random bonuses (ReferenceType::RandomBonuses), one record per bonus.
class DataRandomBonuses : public DataCollectionOf<DataRandomBonus, ReferenceType::RandomBonuses> {};

} // namespace Qorv
