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
};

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

/// A spline with the designer's markers of its points and segments (not read in play).
/// Designer fields after the spline's: "visualPoints", "segments".
class BezierSegmentedSpline : public BezierSpline {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> visualPoints;
    std::vector<Engine::Ref<Engine::SceneObject>> segments;

    void DeclareFields(Engine::FieldVisitor& v) {
        BezierSpline::DeclareFields(v);
        QORV_FIELD(v, visualPoints);
        QORV_FIELD(v, segments);
    }
};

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
