#pragma once

#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataFeature.h"

namespace Qorv {

/// The player's features (ReferenceType::Features), one record per feature.
class DataFeatures : public DataCollectionOf<DataFeature, ReferenceType::Features> {};

} // namespace Qorv
