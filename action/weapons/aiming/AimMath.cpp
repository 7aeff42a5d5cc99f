/*
 * Direction and rotation maths for the aiming systems, with +z as the facing. Vectors shorter than
 * Tiny are handled apart before anything is divided by their length, and interpolation factors
 * pass through Clamp01. Euler conversions are left to the UI's angle code so that both use one
 * convention.
 */
#include "action/weapons/aiming/AimMath.h"

#include "ui/tweens/Angles.h"

#include <algorithm>
#include <cmath>

namespace Qorv::AimMath {

namespace {

constexpr float Tiny = 1e-6f;

// NaN would pass through std::clamp unchanged, so it becomes 0; infinity also gives 0, not 1.
float Clamp01(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f; }

} // namespace

glm::vec3 Forward(const glm::quat& rotation) { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < Tiny) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = glm::normalize(forward);
    // The order of the cross products keeps the basis right-handed: up (0,1,0) and z (0,0,1) give
    // x (1,0,0), hence the identity.
    glm::vec3 x = glm::cross(up, z);
    // Looking straight along up: any right-hand side does.
    if (glm::length(x) < Tiny) x = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), z);
    // Reached when forward runs along the z axis and up is zero or parallel to it, so both cross
    // products vanish.
    if (glm::length(x) < Tiny) x = glm::vec3(1.0f, 0.0f, 0.0f);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// The designers' angles: the same turns as the UI's.
glm::vec3 EulerAngles(const glm::quat& rotation) { return UI::Angles::FromRotation(rotation); }

glm::quat FromEuler(glm::vec3 degrees) { return UI::Angles::ToRotation(degrees); }

float Angle(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < Tiny || lb < Tiny) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

glm::vec3 SlerpVector(glm::vec3 from, glm::vec3 to, float t) {
    t = Clamp01(t);
    const float lf = glm::length(from);
    const float lt = glm::length(to);
    // A zero vector has no direction to turn, so the components are blended linearly.
    if (lf < Tiny || lt < Tiny) return from + (to - from) * t;
    const glm::vec3 a = from / lf;
    const glm::vec3 b = to / lt;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < Tiny) {
        // Parallel vectors give no axis to turn about, and only the length needs blending.
        if (cosine > 0.0f) return a * (lf + (lt - lf) * t);
        // Opposite: turn about any axis square to them.
        axis = glm::cross(a, glm::vec3(0.0f, 1.0f, 0.0f));
        if (glm::length(axis) < Tiny) axis = glm::cross(a, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    const glm::vec3 direction = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
    // Halfway from (0,0,2) to (4,0,0) the direction has turned 45 degrees and the length is 3,
    // giving about (2.12, 0, 2.12).
    return direction * (lf + (lt - lf) * t);
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
    t = Clamp01(t);
    // The shorter way round.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

} // namespace Qorv::AimMath
