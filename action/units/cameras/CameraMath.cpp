/*
 * Converts between scene object rotations and angles in degrees, derives world directions from a
 * rotation, and blends points and numbers. The object helpers accept a null pointer, so callers
 * can pass a reference that may have gone. Both interpolations clamp t, so a long frame cannot
 * carry a camera past its goal.
 */
#include "action/units/cameras/CameraMath.h"

#include "engine/SceneObject.h"
#include "ui/tweens/Angles.h"

#include <algorithm>
#include <cmath>

namespace Qorv::CameraMath {

glm::vec3 LocalEuler(const Engine::SceneObject* object) {
    return object ? UI::Angles::FromRotation(object->LocalRotation()) : glm::vec3(0.0f);
}

void SetLocalEuler(Engine::SceneObject* object, glm::vec3 degrees) {
    if (object) object->SetLocalRotation(UI::Angles::ToRotation(degrees));
}

void SetEuler(Engine::SceneObject* object, glm::vec3 degrees) {
    if (object) object->SetRotation(UI::Angles::ToRotation(degrees));
}

glm::vec3 Forward(const Engine::SceneObject* object) {
    return object ? object->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Right(const Engine::SceneObject* object) {
    return object ? object->Rotation() * glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Up(const Engine::SceneObject* object) {
    return object ? object->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = fromLength + (toLength - fromLength) * t;
    // The sine below is close to zero for parallel and for opposite vectors, and dividing by it
    // would blow up.
    if (angle < 1e-5f || angle > 3.1415f) return from + (to - from) * t;
    const float s = std::sin(angle);
    // From (1, 0, 0) to (0, 0, 3) at t 0.5 the angle is 90 degrees, both weights are 0.707 and the
    // length is 2, giving about (1.41, 0, 1.41).
    const glm::vec3 direction = a * (std::sin((1.0f - t) * angle) / s) + b * (std::sin(t * angle) / s);
    return direction * length;
}

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

} // namespace Qorv::CameraMath
