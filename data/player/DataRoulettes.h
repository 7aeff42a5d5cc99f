#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataRoulette.h"
#include "data/reference/ReferenceRoulettes.h"

namespace Qorv {

/// The player's roulettes (ReferenceType::Roulettes).
class DataRoulettes : public DataCollectionOf<DataRoulette, ReferenceType::Roulettes> {
public:
    /// The designer collection as ReferenceRoulettes.
    ReferenceRoulettes* Reference() { return dynamic_cast<ReferenceRoulettes*>(DataCollection::Reference()); }
};

} // namespace Qorv
