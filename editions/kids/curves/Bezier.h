#pragma once

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// How the control points around a joint of a spline stay in line while the designer edits it.
QORV_ENUM(BezierControlPointMode, int, Free = 0, Aligned = 1, Mirrored = 2)

/// Quadratic and cubic Bezier curves: points and first derivatives (u = 1 - t).
struct Bezier {
    /// u² p0 + 2ut p1 + t² p2, t clamped to [0, 1].
    static glm::vec3 GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    /// 2u (p1 - p0) + 2t (p2 - p1), t not clamped.
    static glm::vec3 GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    /// u³ p0 + 3u²t p1 + 3ut² p2 + t³ p3, t clamped to [0, 1].
    static glm::vec3 GetPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
    /// 3u² (p1 - p0) + 6ut (p2 - p1) + 3t² (p3 - p2), t clamped to [0, 1].
    static glm::vec3 GetFirstDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
    /// A point local to the component's object in world space (the point itself without an object).
    static glm::vec3 WorldPoint(const Engine::Component& c, glm::vec3 local);
    /// The world position of the component's object (the origin without one).
    static glm::vec3 WorldOrigin(const Engine::Component& c);
};

} // namespace Qorv::ZIVIDA
