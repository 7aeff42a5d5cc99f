#include "editions/kids/curves/Bezier.h"

#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Qorv::ZIVIDA {

namespace {

glm::vec3 WorldPoint(const Engine::Component& c, glm::vec3 local) {
    Engine::SceneObject* owner = c.Owner();
    return owner ? glm::vec3(owner->LocalToWorld() * glm::vec4(local, 1.0f)) : local;
}

glm::vec3 WorldOrigin(const Engine::Component& c) {
    Engine::SceneObject* owner = c.Owner();
    return owner ? owner->Position() : glm::vec3(0.0f);
}

} // namespace

glm::vec3 Bezier::GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

glm::vec3 Bezier::GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

glm::vec3 Bezier::GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 Bezier::GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

// ---- the spline ----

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
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curves);
    const int curve = static_cast<int>(t);
    local = t - static_cast<float>(curve);
    i = curve * 3;
    return true;
}

glm::vec3 BezierSpline::ToWorld(glm::vec3 local) const { return WorldPoint(*this, local); }

glm::vec3 BezierSpline::GetPoint(float t, int& i) const {
    float local = 0.0f;
    if (!Pick(t, i, local)) return points.empty() ? WorldOrigin(*this) : ToWorld(points.front());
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
    return ToWorld(Bezier::GetFirstDerivative(points[k], points[k + 1], points[k + 2], points[k + 3], local)) -
           WorldOrigin(*this);
}

glm::vec3 BezierSpline::GetDirection(float t) const {
    const glm::vec3 velocity = GetVelocity(t);
    const float length = glm::length(velocity);
    return length > 0.0f ? velocity / length : glm::vec3(0.0f);
}

// ---- the quadratic curve ----

void BezierCurveQuadratic::Reset() { points = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}; }

glm::vec3 BezierCurveQuadratic::GetPoint(float t) const {
    if (points.size() < 3) return WorldOrigin(*this);
    return WorldPoint(*this, Bezier::GetPoint(points[0], points[1], points[2], t));
}

glm::vec3 BezierCurveQuadratic::GetVelocity(float t) const {
    if (points.size() < 3) return glm::vec3(0.0f);
    return WorldPoint(*this, Bezier::GetFirstDerivative(points[0], points[1], points[2], t)) - WorldOrigin(*this);
}

} // namespace Qorv::ZIVIDA
