// Bezier curves: the quadratic and cubic formulas, the spline's mapping of its parameter over its
// curves, and its points and velocities in world space.

#include "editions/kids/curves/BezierSpline.h"
#include "editions/kids/curves/BezierCurveQuadratic.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using Qorv::ZIVIDA::Bezier;
using Qorv::ZIVIDA::BezierCurveQuadratic;
using Qorv::ZIVIDA::BezierSpline;

// Checks the curve formulas against numbers worked by hand, then the components that apply them to
// points given in an object's own space. The spline tests use the static formulas as their
// expected values, so a failure in the first two tests explains failures further down. Comparisons
// of points and vectors go through ExpectNear, which allows 1e-4 on each axis for float rounding.
// Each component test builds its own World and shares nothing with the others.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Bezier, CubicPointsAndDerivativesClampTheirParameter) {
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8, which gives (0.5, 0.75). The derivative is
    // 0.75 (0, 1) + 1.5 (1, 0) + 0.75 (0, -1) = (1.5, 0).
    const glm::vec3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 0);
    struct Case {
        float t;
        glm::vec3 point;
        glm::vec3 derivative;
    };
    // -1 must answer as 0 and 2 as 1. An unclamped derivative at 2 would be (-12, -9) instead of
    // (0, -3).
    for (const Case& c : {Case{0.5f, {0.5f, 0.75f, 0}, {1.5f, 0, 0}}, Case{0.0f, p0, {0, 3, 0}}, Case{1.0f, p3, {0, -3, 0}},
                          Case{-1.0f, p0, {0, 3, 0}}, Case{2.0f, p3, {0, -3, 0}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, c.t), c.point, "point");
        ExpectNear(Bezier::GetFirstDerivative(p0, p1, p2, p3, c.t), c.derivative, "derivative");
    }
}

TEST(Bezier, TheQuadraticPointClampsAndItsDerivativeDoesNot) {
    const glm::vec3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0);
    ExpectNear(Bezier::GetPoint(a, b, c, 0.5f), {1.0f, 1.0f, 0}, "middle");
    ExpectNear(Bezier::GetPoint(a, b, c, -3.0f), a, "clamped below");
    ExpectNear(Bezier::GetPoint(a, b, c, 4.0f), c, "clamped above");
    // 2u (b - a) + 2t (c - b) at t = 2: -2 (1, 2) + 4 (1, -2) = (2, -12).
    ExpectNear(Bezier::GetFirstDerivative(a, b, c, 2.0f), {2.0f, -12.0f, 0}, "not clamped");
    // On a straight line of even steps the derivative is the same everywhere, far outside too.
    for (float t : {-5.0f, 0.0f, 0.3f, 2.0f})
        ExpectNear(Bezier::GetFirstDerivative({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, t), {2, 0, 0}, "line");
}

TEST(BezierSpline, TheParameterRunsOverTheWholeChainOfCurves) {
    Engine::World world;
    auto* spline = world.CreateObject("Spline")->AddComponent<BezierSpline>();
    // Neighbouring curves share a point, so each curve after the first adds three: seven points
    // make (7 - 1) / 3 = 2 curves.
    spline->points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}};
    ASSERT_EQ(spline->CurveCount(), 2);
    const glm::vec3 q0(1, 0, 0), q1(1, -1, 0), q2(2, -1, 0), q3(2, 0, 0);
    struct Case {
        float t;
        int i;
        glm::vec3 point;
    };
    // The parameter is scaled by the curve count: 0.75 becomes 1.5, the middle of the second
    // curve, whose first point has index 3. The joint at 0.5 belongs to the second curve. The end
    // stays on the last curve with index 3, since a curve starting at index 6 would have no
    // further points.
    for (const Case& c : {Case{0.75f, 3, Bezier::GetPoint(q0, q1, q2, q3, 0.5f)}, Case{1.2f, 3, q3}, Case{1.0f, 3, q3},
                          Case{-0.5f, 0, {0, 0, 0}}, Case{0.0f, 0, {0, 0, 0}}, Case{0.25f, 0, {0.5f, 0.75f, 0}},
                          Case{0.5f, 3, q0}}) {
        SCOPED_TRACE(c.t);
        // -1 is no valid index, so a call that leaves it unset fails the check.
        int i = -1;
        ExpectNear(spline->GetPoint(c.t, i), c.point, "point");
        EXPECT_EQ(i, c.i);
    }
    // The velocity is that of the single curve, (1.5, 0, 0) here; it is not multiplied by the two
    // curves the parameter spans.
    ExpectNear(spline->GetVelocity(0.75f), Bezier::GetFirstDerivative(q0, q1, q2, q3, 0.5f), "velocity");
    ExpectNear(spline->GetDirection(0.25f), {1, 0, 0}, "direction");
}

TEST(BezierSpline, PointsAndVelocitiesAreInWorldSpace) {
    Engine::World world;
    Engine::SceneObject* object = world.CreateObject("Spline");
    object->SetLocalPosition({10, 20, 0});
    object->SetLocalScale(glm::vec3(2.0f));
    object->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto* spline = object->AddComponent<BezierSpline>();
    spline->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // Local (3, 0) turned a quarter and doubled: (0, 6) from the object's position.
    ExpectNear(spline->GetPoint(1.0f), {10, 26, 0}, "end");
    // The local velocity (3, 0) is a direction: turned and doubled, not moved.
    ExpectNear(spline->GetVelocity(0.5f), {0, 6, 0}, "velocity");
    // The direction is the velocity at length 1, so the scale drops out: (0, 6) / 6.
    ExpectNear(spline->GetDirection(0.5f), {0, 1, 0}, "direction");

    // No points are set, so these numbers rest on the component's defaults: a local middle of (2,
    // 0, 0), moved by 5. The velocity ignores the move.
    auto* curve = world.CreateObject("Curve")->AddComponent<BezierCurveQuadratic>();
    curve->Owner()->SetLocalPosition({5, 0, 0});
    ExpectNear(curve->GetPoint(0.5f), {7, 0, 0}, "the designer's default curve, moved");
    ExpectNear(curve->GetVelocity(3.0f), {2, 0, 0}, "its velocity");
}

TEST(BezierSpline, ASplineWithoutAWholeCurveAnswersWithoutReadingPastItsPoints) {
    Engine::World world;
    auto* spline = world.CreateObject("Spline")->AddComponent<BezierSpline>();
    int i = -1;
    ExpectNear(spline->GetPoint(0.5f, i), {0, 0, 0}, "no points: the object's position");
    EXPECT_EQ(i, 0);
    spline->points = {{1, 2, 3}, {4, 5, 6}};
    ExpectNear(spline->GetPoint(1.5f, i), {1, 2, 3}, "two points: the first");
    // A zero velocity must give a zero direction; dividing by its length would yield NaN, which
    // fails the comparison.
    ExpectNear(spline->GetVelocity(0.5f), {0, 0, 0}, "no velocity");
    ExpectNear(spline->GetDirection(0.5f), {0, 0, 0}, "no direction");
}

} // namespace
