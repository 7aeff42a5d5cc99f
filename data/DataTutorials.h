#pragma once

#include "data/DataCollection.h"
#include "data/DataTutorial.h"
#include "data/ReferenceTutorials.h"

namespace Qorv {

/// The player's tutorials (ReferenceType::Tutorials).
class DataTutorials : public DataCollectionOf<DataTutorial, ReferenceType::Tutorials> {
public:
    /// The designer collection as ReferenceTutorials.
    ReferenceTutorials* Reference() { return dynamic_cast<ReferenceTutorials*>(DataCollection::Reference()); }
};

} // namespace Qorv
