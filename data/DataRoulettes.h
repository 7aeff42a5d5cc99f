#pragma once

#include "data/DataCollection.h"
#include "data/DataRoulette.h"
#include "data/ReferenceRoulettes.h"

namespace Qorv {

/// The player's roulettes (ReferenceType::Roulettes).
class DataRoulettes : public DataCollectionOf<DataRoulette, ReferenceType::Roulettes> {
public:
    /// The designer collection as ReferenceRoulettes.
    ReferenceRoulettes* Reference() { return dynamic_cast<ReferenceRoulettes*>(DataCollection::Reference()); }
};

} // namespace Qorv
