#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/ReferenceFeature.h"

namespace Qorv {

/// The features of the idle merge edition (ReferenceType::Features).
class ReferenceFeatures : public ReferenceCollectionOf<ReferenceFeature> {};

} // namespace Qorv
