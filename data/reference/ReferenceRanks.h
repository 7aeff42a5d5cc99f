#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceRank.h"

namespace Qorv {

/// The player levels (ReferenceType::Ranks), level n at index n - 1.
class ReferenceRanks : public ReferenceCollectionOf<ReferenceRank> {};

} // namespace Qorv
