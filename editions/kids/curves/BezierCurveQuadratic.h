#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// One quadratic Bezier curve in the object's local frame; points come back in world space.
/// Designer field: "points" ((1, 0, 0), (2, 0, 0), (3, 0, 0)).
class BezierCurveQuadratic : public Engine::Component {
public:
    std::vector<glm::vec3> points{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, points);
    }
    /// Back to (1, 0, 0), (2, 0, 0), (3, 0, 0).
    void Reset();
    /// The world point at t (clamped); the object's position without three points.
    glm::vec3 GetPoint(float t) const;
    /// The world-space velocity at t (not clamped); zero without three points.
    glm::vec3 GetVelocity(float t) const;
};

} // namespace Qorv::ZIVIDA
