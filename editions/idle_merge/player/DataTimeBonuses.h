#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataTimeBonus.h"

namespace Qorv {

/// The player's timed boosts (ReferenceType::TimeBonuses), one record per boost.
class DataTimeBonuses : public DataCollectionOf<DataTimeBonus, ReferenceType::TimeBonuses> {};

} // namespace Qorv
