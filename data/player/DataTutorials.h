#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataTutorial.h"
#include "data/reference/ReferenceTutorials.h"

namespace Qorv {

/// The player's tutorials (ReferenceType::Tutorials).
class DataTutorials : public DataCollectionOf<DataTutorial, ReferenceType::Tutorials> {
public:
    /// The designer collection as ReferenceTutorials.
    ReferenceTutorials* Reference() { return dynamic_cast<ReferenceTutorials*>(DataCollection::Reference()); }
};

} // namespace Qorv
