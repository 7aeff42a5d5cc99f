#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceFeature.h"

namespace Qorv {

/// The features of the idle merge edition (ReferenceType::Features).
class ReferenceFeatures : public ReferenceCollectionOf<ReferenceFeature> {};

} // namespace Qorv
