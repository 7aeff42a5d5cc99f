#pragma once

#include "data/reference/ReferenceLong.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's counters (ReferenceType::Longs).
class ReferenceLongs : public ReferenceCollectionOf<ReferenceLong> {};

} // namespace Qorv
