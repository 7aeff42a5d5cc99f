#include "action/units/models/Module.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv {

void Module::PutIntoPoint(Engine::SceneObject* target) {
    Engine::SceneObject* part = currentTransform.Get();
    if (!part) return;
    if (!target) target = point.Get();
    // A body left on the part would let it fall out of the hand again.
    if (auto* body = part->GetComponent<Engine::Rigidbody>()) part->GetWorld()->DestroyImmediate(body);
    if (!part->SetParent(target)) return;
    part->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    part->SetLocalPosition(glm::vec3(0.0f));
}

} // namespace Qorv
