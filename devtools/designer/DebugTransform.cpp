#include "devtools/designer/DebugTransform.h"

#include "engine/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace Qorv {

void DebugTransform::OnLateFrame() {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    globalPosition = object->Position();
    localPosition = object->LocalPosition();
    globalRotation = glm::degrees(glm::eulerAngles(object->Rotation()));
    localRotation = glm::degrees(glm::eulerAngles(object->LocalRotation()));
    localScale = object->LocalScale();
    // The world scale as the product of the scales up the parents (without their rotations).
    glm::vec3 scale{1.0f};
    for (const Engine::SceneObject* o = object; o; o = o->Parent()) scale *= o->LocalScale();
    globalScale = scale;
}

} // namespace Qorv
