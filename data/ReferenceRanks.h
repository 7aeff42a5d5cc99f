#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceRank.h"

namespace Qorv {

/// The player levels (ReferenceType::Ranks), level n at index n - 1.
class ReferenceRanks : public ReferenceCollectionOf<ReferenceRank> {};

} // namespace Qorv
