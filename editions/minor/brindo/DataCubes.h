#pragma once

#include "data/player/DataCollection.h"
#include "editions/minor/brindo/DataCube.h"

namespace Qorv::BRINDO {

/// The player's block kinds (ReferenceType::Cubes), one file of the profile.
class DataCubes : public DataCollectionOf<DataCube, ReferenceType::Cubes> {
public:
    /// The designer kind of the first record in use; when none is in use, that of the first
    /// record; nullptr for an empty collection.
    ReferenceCube* Current() const;
};

} // namespace Qorv::BRINDO
