/*
 * Scales its object by the distance from world x 0: with scaleFactor 0.01, an x of 20 gives 0.8.
 */
#include "ui/behaviours/ScaleOnCenter.h"

#include "engine/SceneObject.h"

#include <cmath>

namespace Qorv::UI {

void ScaleOnCenter::OnLateFrame() {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    const float scale = 1.0f - std::abs(object->Position().x) * scaleFactor;
    object->SetLocalScale(glm::vec3(scale));
}

} // namespace Qorv::UI
