#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Qorv::UnitTurns {

/// The upright rotation whose forward (+Z) runs along the direction with its height dropped;
/// the identity when nothing is left of it.
inline glm::quat FlatLook(glm::vec3 direction) {
    direction.y = 0.0f;
    if (!(glm::dot(direction, direction) > 1e-12f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

/// The turn from a towards b by factor t, held to [0, 1] so that a long frame never turns past b.
inline glm::quat TurnTowards(glm::quat a, glm::quat b, float t) {
    if (!(t > 0.0f)) return a;
    return glm::normalize(glm::slerp(a, b, t < 1.0f ? t : 1.0f));
}

/// The direction normalised, or zero for a zero (or non-finite) direction.
inline glm::vec3 NormalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-12f && std::isfinite(length) ? v / length : glm::vec3(0.0f);
}

/// The rotation's turn about the up axis (its yaw) alone. A view straight down or up has no
/// forward left on the ground; its up axis (the top of the screen) tells the yaw then.
inline glm::quat YawOf(glm::quat rotation) {
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    forward.y = 0.0f;
    if (glm::dot(forward, forward) < 1e-8f) forward = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return FlatLook(forward);
}

} // namespace Qorv::UnitTurns
