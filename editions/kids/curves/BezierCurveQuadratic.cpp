/*
 * Evaluates the first three control points as one quadratic curve and converts the results to
 * world space; points beyond the third are ignored.
 */
#include "editions/kids/curves/BezierCurveQuadratic.h"

#include "editions/kids/curves/Bezier.h"

namespace Qorv::ZIVIDA {

void BezierCurveQuadratic::Reset() { points = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}; }

glm::vec3 BezierCurveQuadratic::GetPoint(float t) const {
    if (points.size() < 3) return Bezier::WorldOrigin(*this);
    return Bezier::WorldPoint(*this, Bezier::GetPoint(points[0], points[1], points[2], t));
}

glm::vec3 BezierCurveQuadratic::GetVelocity(float t) const {
    if (points.size() < 3) return glm::vec3(0.0f);
    const glm::vec3 derivative = Bezier::GetFirstDerivative(points[0], points[1], points[2], t);
    // Subtracting the origin leaves the object's rotation and scale but not its translation. The
    // default points give a local velocity of (2, 0, 0) at any t.
    return Bezier::WorldPoint(*this, derivative) - Bezier::WorldOrigin(*this);
}

} // namespace Qorv::ZIVIDA
