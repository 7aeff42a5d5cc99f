/*
 * Evaluates quadratic and cubic Bezier curves in whatever space the control points use, and maps
 * local results to world space through a component's object. The curve classes combine the two
 * halves: evaluate locally, then convert.
 */
#include "editions/kids/curves/Bezier.h"

#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Qorv::ZIVIDA {

glm::vec3 Bezier::GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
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

// ---- the quadratic curve ----

glm::vec3 Bezier::WorldPoint(const Engine::Component& c, glm::vec3 local) {
    Engine::SceneObject* owner = c.Owner();
    // The fourth coordinate of 1 brings in the object's translation. To convert a direction,
    // callers subtract WorldOrigin from the result; without an object both fall back so that the
    // direction comes through unchanged.
    return owner ? glm::vec3(owner->LocalToWorld() * glm::vec4(local, 1.0f)) : local;
}

glm::vec3 Bezier::WorldOrigin(const Engine::Component& c) {
    Engine::SceneObject* owner = c.Owner();
    return owner ? owner->Position() : glm::vec3(0.0f);
}

} // namespace Qorv::ZIVIDA
