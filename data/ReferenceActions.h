#pragma once

#include "data/ReferenceAction.h"
#include "data/ReferenceCollection.h"

namespace Qorv {

/// The offers of the idle merge edition (ReferenceType::Actions).
class ReferenceActions : public ReferenceCollectionOf<ReferenceAction> {};

} // namespace Qorv
