#pragma once

#include "core/components/SceneBehaviourBase.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qorv::SCENE {

/// Marks prop templates; no data and no behaviour.
class HideoutMono : public SceneBehaviourBase {};

} // namespace Qorv::SCENE
