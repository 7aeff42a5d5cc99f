#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/followers/data/ReferenceUnitMabbex.h"

namespace Qorv::MABBEX {

/// The unit skins (ReferenceType::Units).
class ReferenceUnitsMabbex : public ReferenceCollectionOf<ReferenceUnitMabbex> {};

} // namespace Qorv::MABBEX
