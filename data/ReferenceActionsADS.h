#pragma once

#include "data/ReferenceActionADS.h"
#include "data/ReferenceCollection.h"

namespace Qorv {

/// The ad offers of the follower and tower editions (ReferenceType::Actions).
class ReferenceActionsADS : public ReferenceCollectionOf<ReferenceActionADS> {};

} // namespace Qorv
