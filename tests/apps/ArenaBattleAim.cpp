/*
 * Splits the turn from an eye's view to a point 1.2 above a unit's position into a yaw in the
 * ground plane and a difference of elevations.
 */
#include "tests/apps/ArenaBattleAim.h"

#include "engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace QorvSessionTest {

glm::vec2 AimError(const Engine::SceneObject& eye, const Engine::SceneObject& unit) {
    const glm::vec3 forward = eye.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 to = unit.Position() + glm::vec3(0.0f, 1.2f, 0.0f) - eye.Position();
    const glm::vec3 flat = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
    // For flat (0, 0, 1) this gives (1, 0, 0), so a unit towards +x has a positive yaw.
    const glm::vec3 right(flat.z, 0.0f, -flat.x);
    const float yaw = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, flat)));
    const float pitch = glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))) -
                        glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    return {yaw, pitch};
}

} // namespace QorvSessionTest
