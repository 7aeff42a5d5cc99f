#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Rotation angles in degrees as designers write them: a rotation about z, then about x, then
// about y (each about the fixed axes), read back as angles in [0, 360).
namespace Qorv::UI::Angles {

/// The rotation of the angles (x, y, z) in degrees.
glm::quat ToRotation(glm::vec3 degrees);
/// The angles of a rotation, each in [0, 360). Where x is +-90 degrees the split between y and z
/// is not unique: z is then 0.
glm::vec3 FromRotation(const glm::quat& rotation);
/// The difference b - a taken the shorter way round, in (-180, 180].
float DeltaAngle(float a, float b);
/// From a towards b the shorter way round, t of the way (t is not clamped).
float LerpAngle(float a, float b, float t);

} // namespace Qorv::UI::Angles
