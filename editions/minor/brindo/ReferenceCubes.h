#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/minor/brindo/ReferenceCube.h"

namespace Qorv::BRINDO {

/// The block kinds of the cube-building edition (ReferenceType::Cubes).
class ReferenceCubes : public ReferenceCollectionOf<ReferenceCube> {};

} // namespace Qorv::BRINDO
