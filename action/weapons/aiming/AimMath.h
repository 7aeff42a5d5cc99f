#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Rotation helpers of the aiming aids. Objects face +z; Euler angles are in degrees, 0 to 360,
// applied about z, then x, then y (as ExtensionMethods::SetParent takes them): those of
// UI::Angles.
namespace Qorv::AimMath {

/// The direction a rotation faces (+z turned by it).
glm::vec3 Forward(const glm::quat& rotation);
/// The rotation that faces along forward with up as near to up as it can; the identity for a zero
/// forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
/// Euler angles of a rotation, each in [0, 360).
glm::vec3 EulerAngles(const glm::quat& rotation);
/// The rotation of Euler angles.
glm::quat FromEuler(glm::vec3 degrees);
/// Angle in degrees between two directions (0 when either is zero).
float Angle(glm::vec3 a, glm::vec3 b);
/// Spherical interpolation of two vectors: the direction turns and the length blends; t is held
/// in [0, 1].
glm::vec3 SlerpVector(glm::vec3 from, glm::vec3 to, float t);
/// Spherical interpolation of rotations; t is held in [0, 1].
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);
/// Normalised linear interpolation of rotations; t is held in [0, 1].
glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t);

} // namespace Qorv::AimMath
