#pragma once

#include "data/ReferenceLong.h"
#include "data/ReferenceCollection.h"

namespace Qorv {

/// Defaults of the player's counters (ReferenceType::Longs).
class ReferenceLongs : public ReferenceCollectionOf<ReferenceLong> {};

} // namespace Qorv
