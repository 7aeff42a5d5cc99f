/*
 * Finds the launch angle for a shell and samples its arc as points. GetBallisticTarget derives the
 * speed from the longest range, chooses a heading and an angle, and then evaluates the parabola at
 * even horizontal steps. It shares AngleOf with GetAngle, and the work is done in double precision
 * until the results are stored as float.
 */
#include "action/weapons/shells/BallisticAiming.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Qorv::BallisticAiming {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

double Radians(double degrees) { return degrees / DegreesPerRadian; }

// The angle in double precision: at the longest reach the discriminant is zero, and rounding of
// the speed must not turn the 45-degree shot into "out of reach".
double AngleOf(double length, double height, double speed, double minAngle, double maxAngle) {
    // Written as negated comparisons so that NaN is caught as well.
    if (!(length > 0.0) || !(speed > 0.0) || !std::isfinite(length) || !std::isfinite(speed)) return minAngle;
    const double v2 = speed * speed;
    // With t as the tangent of the angle, the arc through the point satisfies b*t*t - a*t +
    // (2*v2*height + b) = 0; disc is its discriminant.
    const double a = 2.0 * v2 * length;
    const double b = static_cast<double>(g) * length * length;
    double disc = a * a - 4.0 * b * (2.0 * v2 * height + b);
    // The tolerance is relative to a*a, so it scales with speed and length.
    if (disc < 0.0 && disc > -1e-6 * a * a) disc = 0.0;
    // The larger root is the steeper shot. Out of reach, t = 0 gives a level shot, which the last
    // line raises to minAngle if needed.
    double t = disc >= 0.0 ? (a + std::sqrt(disc)) / (2.0 * b) : 0.0;
    double angle = std::atan(t) * DegreesPerRadian;
    if (angle > maxAngle) {
        // The smaller root is the flatter shot. For v2 = 98, length 5 and height 0 the roots are
        // about 75 and 15 degrees, so a maxAngle of 60 selects 15.
        if (disc >= 0.0) t = (a - std::sqrt(disc)) / (2.0 * b);
        angle = std::atan(t) * DegreesPerRadian;
    }
    return std::max(angle, minAngle);
}

} // namespace

float GetAngle(float length, float height, float speed, float minAngle, float maxAngle) {
    return static_cast<float>(AngleOf(length, height, speed, minAngle, maxAngle));
}

bool GetBallisticTarget(glm::vec3 turret, glm::vec3 cannonForward, glm::vec3 cannon, glm::vec3 target,
                        float maxDistance, float maxAngle, float minAngle, int countPoint,
                        std::vector<glm::vec3>& points) {
    const size_t count = countPoint > 0 ? static_cast<size_t>(countPoint) : 0;
    // Filled before the checks, so a refused call still leaves every point at the cannon, and the
    // loop below can start at index 1.
    points.assign(count, cannon);
    // At this speed a 45-degree shot over level ground lands exactly at maxDistance.
    const double speed = std::sqrt(static_cast<double>(g) * maxDistance);
    if (countPoint < 2 || !(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !(speed > 0.0) ||
        !std::isfinite(speed)) {
        Engine::Log::Warning("BallisticAiming: no arc for a distance of " + std::to_string(maxDistance) + " and " +
                             std::to_string(countPoint) + " points");
        return false;
    }
    const double dx = target.x - cannon.x;
    const double dz = target.z - cannon.z;
    const double d = std::sqrt(dx * dx + dz * dz);
    glm::dvec3 dir = d > 0.0 ? glm::dvec3(dx / d, 0.0, dz / d) : glm::dvec3(0.0);
    // A target closer than the cannon is to the turret gives no usable heading, so the cannon's
    // own forward is taken.
    if (d < glm::distance(cannon, turret) || d <= 0.0) dir = glm::dvec3(cannonForward.x, 0.0, cannonForward.z);
    double length = std::max(d, std::abs(speed * std::sin(2.0 * Radians(minAngle)) / g));
    double angle = AngleOf(length, static_cast<double>(target.y) - cannon.y, speed, minAngle, maxAngle);
    // Replaces the computed angle, whatever the target's height.
    if (length > maxDistance) {
        angle = 45.0;
        length = maxDistance;
    }
    const double tangent = std::tan(Radians(angle));
    const double cosine = std::cos(Radians(angle));
    // The denominator of the drop term g*x*x / (2*v*v*cos*cos).
    const double fall = 2.0 * speed * speed * cosine * cosine;
    for (size_t i = 1; i < count; ++i) {
        // Dividing by count - 1 puts the last point at the full length: 5 points over 20 units lie
        // at 0, 5, 10, 15 and 20.
        const double x = length * static_cast<double>(i) / static_cast<double>(count - 1);
        points[i] = cannon + glm::vec3(glm::dvec3(x * dir.x, x * tangent - g * x * x / fall, x * dir.z));
    }
    return true;
}

} // namespace Qorv::BallisticAiming
