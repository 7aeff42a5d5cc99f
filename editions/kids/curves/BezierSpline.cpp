/*
 * Evaluates a chain of cubic curves by first turning the chain's parameter into a curve and a
 * local parameter, then using the four control points from that index. Position and velocity share
 * this lookup, and direction is derived from velocity.
 */
#include "editions/kids/curves/BezierSpline.h"

#include <algorithm>

namespace Qorv::ZIVIDA {

// The empty case is tested first because size() - 1 is unsigned and would wrap. Seven points give
// 2 curves.
int BezierSpline::CurveCount() const { return points.empty() ? 0 : static_cast<int>(points.size() - 1) / 3; }

bool BezierSpline::Pick(float t, int& i, float& local) const {
    const int curves = CurveCount();
    if (curves <= 0) {
        i = 0;
        local = 0.0f;
        return false;
    }
    if (!(t < 1.0f)) {
        // t >= 1 (and a NaN, which compares false) is the end of the last curve.
        i = static_cast<int>(points.size()) - 4;
        local = 1.0f;
        return true;
    }
    // A negative t becomes the start of the chain. With 2 curves, t = 0.75 scales to 1.5: curve 1,
    // local 0.5, first control point 3.
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curves);
    const int curve = static_cast<int>(t);
    local = t - static_cast<float>(curve);
    i = curve * 3;
    return true;
}

glm::vec3 BezierSpline::ToWorld(glm::vec3 local) const { return Bezier::WorldPoint(*this, local); }

glm::vec3 BezierSpline::GetPoint(float t, int& i) const {
    float local = 0.0f;
    if (!Pick(t, i, local)) return points.empty() ? Bezier::WorldOrigin(*this) : ToWorld(points.front());
    const size_t k = static_cast<size_t>(i);
    return ToWorld(Bezier::GetPoint(points[k], points[k + 1], points[k + 2], points[k + 3], local));
}

glm::vec3 BezierSpline::GetPoint(float t) const {
    int i = 0;
    return GetPoint(t, i);
}

glm::vec3 BezierSpline::GetVelocity(float t) const {
    int i = 0;
    float local = 0.0f;
    if (!Pick(t, i, local)) return glm::vec3(0.0f);
    const size_t k = static_cast<size_t>(i);
    // The velocity is per unit of the curve's local parameter, not of the chain's t.
    return ToWorld(Bezier::GetFirstDerivative(points[k], points[k + 1], points[k + 2], points[k + 3], local)) -
           Bezier::WorldOrigin(*this);
}

glm::vec3 BezierSpline::GetDirection(float t) const {
    const glm::vec3 velocity = GetVelocity(t);
    const float length = glm::length(velocity);
    // The test avoids dividing by zero where control points coincide.
    return length > 0.0f ? velocity / length : glm::vec3(0.0f);
}

} // namespace Qorv::ZIVIDA
