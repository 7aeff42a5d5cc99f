#pragma once

#include "editions/kids/curves/Bezier.h"
#include "engine/Component.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// A chain of cubic Bezier curves in the object's local frame: 3c + 1 control points for c
/// curves, neighbouring curves sharing their end point. The parameter t runs over the whole chain:
/// curve k covers [k/c, (k+1)/c), and t >= 1 is the end of the last curve. Points come back in
/// world space. Only the points are read in play; modes and loop are the designer's.
///
/// Designer fields: "points" ([]), "modes" ([]), "loop" (false).
class BezierSpline : public Engine::Component {
public:
    std::vector<glm::vec3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, points);
        QORV_FIELD(v, modes);
        QORV_FIELD(v, loop);
    }

    /// (points - 1) / 3, in whole curves.
    int CurveCount() const;
    /// The world point at t; i is the first control point of the curve used. A spline of fewer
    /// than four points has no curve: its only point (or the object's position), i = 0.
    glm::vec3 GetPoint(float t, int& i) const;
    glm::vec3 GetPoint(float t) const;
    /// The world-space velocity at t (the derivative as a direction of the object's frame).
    glm::vec3 GetVelocity(float t) const;
    /// GetVelocity normalised (zero when the velocity is zero).
    glm::vec3 GetDirection(float t) const;

private:
    // The curve's first point and the local parameter on it for a parameter of the whole chain;
    // false when there is no curve.
    bool Pick(float t, int& i, float& local) const;
    glm::vec3 ToWorld(glm::vec3 local) const;
};

} // namespace Qorv::ZIVIDA
