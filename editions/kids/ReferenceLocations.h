/*
 * Typed list of the map's locations, whose constructor marks the collection itself as Locations.
 */
#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/kids/ReferenceLocation.h"

namespace Qorv::ZIVIDA {

class ReferenceLocations : public ReferenceCollectionOf<ReferenceLocation> {
public:
    ReferenceLocations() { type = ReferenceType::Locations; }
};

} // namespace Qorv::ZIVIDA
