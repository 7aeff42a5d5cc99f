#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"

namespace Qorv {

/// The time warps of the idle merge edition (ReferenceType::TimeWarps).
class ReferenceTimeWarps : public ReferenceCollectionOf<ReferenceTimeWarp> {};

} // namespace Qorv
