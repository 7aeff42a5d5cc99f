#pragma once

#include "data/reference/ReferenceActionADS.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// The ad offers of the follower and tower editions (ReferenceType::Actions).
class ReferenceActionsADS : public ReferenceCollectionOf<ReferenceActionADS> {};

} // namespace Qorv
