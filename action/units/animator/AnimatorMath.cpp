/*
 * Rotation and angle helpers shared by the animator classes, with fixed results for a null object
 * and for zero vectors.
 */
#include "action/units/animator/AnimatorMath.h"

#include "core/utilities/ObjectUtilities.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Qorv::AnimatorMath {

glm::vec3 Forward(const Engine::SceneObject* object) {
    if (!object) return {0.0f, 0.0f, 1.0f};
    return object->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

float AngleUp(glm::vec3 a, glm::vec3 b) {
    if (glm::dot(a, a) <= 0.0f || glm::dot(b, b) <= 0.0f) return 0.0f;
    return ExtensionMethods::AngleSigned(a, b, glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

void TurnTowards(Engine::SceneObject* root, glm::vec3 from, glm::vec3 point, float factor) {
    if (!root || !std::isfinite(factor)) return;
    const glm::vec3 direction = Flat(point - from);
    // A squared length of 1e-12 is a length of 1e-6; normalizing anything shorter, or an infinite
    // vector, would give no usable direction.
    if (glm::dot(direction, direction) <= 1e-12f || !std::isfinite(glm::dot(direction, direction))) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
    // With 80 degrees left, a factor of 0.25 turns 20 and the next call 15, so the turn slows as
    // it nears the target.
    root->SetRotation(glm::slerp(root->Rotation(), look, std::clamp(factor, 0.0f, 1.0f)));
}

} // namespace Qorv::AnimatorMath
