#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/kids/ReferenceLevel.h"

namespace Qorv::ZIVIDA {

/// The levels of a location.
class ReferenceLevels : public ReferenceCollectionOf<ReferenceLevel> {
public:
    ReferenceLevels() { type = ReferenceType::Levels; }
};

} // namespace Qorv::ZIVIDA
