#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "data/reference/ReferenceResources.h"

namespace Qorv {

/// The player's resources (ReferenceType::Resources).
class DataResources : public DataCollectionOf<DataResource, ReferenceType::Resources> {
public:
    /// The designer collection as ReferenceResources.
    ReferenceResources* Reference() { return dynamic_cast<ReferenceResources*>(DataCollection::Reference()); }
};

} // namespace Qorv
