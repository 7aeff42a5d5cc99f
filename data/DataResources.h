#pragma once

#include "data/DataCollection.h"
#include "data/DataResource.h"
#include "data/ReferenceResources.h"

namespace Qorv {

/// The player's resources (ReferenceType::Resources).
class DataResources : public DataCollectionOf<DataResource, ReferenceType::Resources> {
public:
    /// The designer collection as ReferenceResources.
    ReferenceResources* Reference() { return dynamic_cast<ReferenceResources*>(DataCollection::Reference()); }
};

} // namespace Qorv
