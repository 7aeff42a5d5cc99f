#include "action/weapons/aiming/AimMath.h"

#include <algorithm>
#include <cmath>

namespace Qorv::AimMath {

namespace {

constexpr float Tiny = 1e-6f;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 may round to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float Clamp01(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f; }

} // namespace

glm::vec3 Forward(const glm::quat& rotation) { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < Tiny) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    // Looking straight along up: any right-hand side does.
    if (glm::length(x) < Tiny) x = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), z);
    if (glm::length(x) < Tiny) x = glm::vec3(1.0f, 0.0f, 0.0f);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
    // The matrix of y * x * z turns; glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

float Angle(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < Tiny || lb < Tiny) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

glm::vec3 SlerpVector(glm::vec3 from, glm::vec3 to, float t) {
    t = Clamp01(t);
    const float lf = glm::length(from);
    const float lt = glm::length(to);
    if (lf < Tiny || lt < Tiny) return from + (to - from) * t;
    const glm::vec3 a = from / lf;
    const glm::vec3 b = to / lt;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < Tiny) {
        if (cosine > 0.0f) return a * (lf + (lt - lf) * t);
        // Opposite: turn about any axis square to them.
        axis = glm::cross(a, glm::vec3(0.0f, 1.0f, 0.0f));
        if (glm::length(axis) < Tiny) axis = glm::cross(a, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    const glm::vec3 direction = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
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
