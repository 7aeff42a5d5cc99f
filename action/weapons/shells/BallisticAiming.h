#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Qorv {

/// The arc of a launched shell under gravity. Angles are in degrees throughout.
namespace BallisticAiming {

/// Gravity of the arcs (units per second squared).
inline constexpr float g = 9.8f;

/// Fills points (countPoint of them, the first at the cannon) with the arc from the cannon towards
/// the target, launched at sqrt(g x maxDistance); a target out of reach gives the flatter shot or a
/// level one, a target beyond maxDistance the 45-degree arc of that length. Refuses (false, with a
/// warning, every point at the cannon) a zero or non-finite distance or speed and fewer than two
/// points, so the arc never holds NaN.
bool GetBallisticTarget(glm::vec3 turret, glm::vec3 cannonForward, glm::vec3 cannon, glm::vec3 target,
                        float maxDistance, float maxAngle, float minAngle, int countPoint, std::vector<glm::vec3>& points);

/// The launch angle in degrees that reaches a point length away and height above at speed: the
/// steeper solution unless it is above maxAngle, then the flatter; 0 when out of reach; never
/// below minAngle. A zero length or speed gives minAngle.
float GetAngle(float length, float height, float speed, float minAngle, float maxAngle);

} // namespace BallisticAiming

} // namespace Qorv
