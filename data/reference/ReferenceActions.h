#pragma once

#include "data/reference/ReferenceAction.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// The offers of the idle merge edition (ReferenceType::Actions).
class ReferenceActions : public ReferenceCollectionOf<ReferenceAction> {};

} // namespace Qorv
