#pragma once

#include "data/reference/ReferenceBool.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's flags (ReferenceType::Bools).
class ReferenceBools : public ReferenceCollectionOf<ReferenceBool> {};

} // namespace Qorv
