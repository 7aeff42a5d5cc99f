#pragma once

#include "data/ReferenceBool.h"
#include "data/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's flags (ReferenceType::Bools).
class ReferenceBools : public ReferenceCollectionOf<ReferenceBool> {};

} // namespace Qorv
