#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceScene.h"

namespace Qorv {

/// The maps as designer records (ReferenceType::Scenes).
class ReferenceScenes : public ReferenceCollectionOf<ReferenceScene> {};

} // namespace Qorv
