#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv::AnimatorMath {

/// The vector with its height dropped: (x, 0, z).
inline glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

/// The object's forward axis (+Z) in world space.
glm::vec3 Forward(const Engine::SceneObject* object);

/// Signed angle in degrees from a to b about the world up axis; 0 when either is zero.
float AngleUp(glm::vec3 a, glm::vec3 b);

/// The rotation of angles in degrees, applied about z, then x, then y (the designer's order).
glm::quat FromEuler(glm::vec3 degrees);

/// Turns the root towards point about the up axis, the way the rigs turn a unit: its rotation
/// moves by spherical interpolation towards the look along flat(point - from) with the factor
/// (held to [0, 1], so a long frame never turns past the target). Nothing when the flat direction
/// is zero or the factor is not finite.
void TurnTowards(Engine::SceneObject* root, glm::vec3 from, glm::vec3 point, float factor);

} // namespace Qorv::AnimatorMath
