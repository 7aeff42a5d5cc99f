/*
 * Checks the tweens of scale, rotation, position and rectangles frame by frame: the values on the
 * way, the exact end value and the frame of the callback. Calls go through TweenExtensions to a
 * tween service that the fixture creates, and frames are stepped by hand. The first step of a
 * tween runs inside the call with the current frame's delta time, so tests with exact numbers
 * first step one frame of the wanted length. A finished, stopped or abandoned tween must also
 * leave no target behind in the service.
 */
#include "tests/ui/UiTestFixture.h"

#include "engine/ui/RectTransform.h"
#include "ui/tweens/Angles.h"
#include "ui/tweens/TweenExtensions.h"

#include <glm/gtc/epsilon.hpp>

#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;

class TweenAnimationTest : public UiFrameworkTest {
protected:
    // Makes the service before the test body runs; without one the entry points only log an error.
    void SetUp() override { Tweens(); }

    /// Steps frames of dt and gives the x scale after each.
    std::vector<float> ScalesOver(SceneObject* object, int frames, double dt = kDt) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            StepBy(dt);
            out.push_back(object->LocalScale().x);
        }
        return out;
    }
};

TEST_F(TweenAnimationTest, OneWayScaleAtTenFramesASecondReachesTheTargetThenSetsItAgainThenCallsBack) {
    // Sets the delta time to 0.1 s, which the first step inside TweenScale then uses. Without it
    // that step would have a different length and the series would not begin at 1.1.
    StepBy(0.1);
    SceneObject* box = Object("Box");
    Counter done;
    TweenExtensions::TweenScale(box, done.Callback(), 1.0f, 2.0f, 1.0f, TweenMode::OneWay, 1);
    // The first step runs in the call, with the frame's delta time.
    std::vector<float> seen{box->LocalScale().x};
    // Nine frames follow the step made in the call. Together they are ten steps of 0.1, which end
    // at 2.
    for (int frame = 1; frame <= 9; ++frame) {
        StepBy(0.1);
        seen.push_back(box->LocalScale().x);
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 1.1f + 0.1f * static_cast<float>(i), 1e-5f) << i;
    EXPECT_EQ(box->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(done.calls, 0);
    // Reaching the target does not finish the tween. This frame sets the exact target once more,
    // and the callback comes in the one after.
    StepBy(0.1);
    EXPECT_EQ(box->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(done.calls, 0);
    StepBy(0.1);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(Tweens().TargetCount(), 0u);
}

TEST_F(TweenAnimationTest, CyclesZeroCountsAsOneAndEachCycleCallsBack) {
    struct Case {
        TweenMode mode;
        int cycles;
        int calls;
    };
    // Mode, cycles given, callbacks expected. A count of 0 runs once, like 1.
    const Case cases[] = {{TweenMode::OneWay, 0, 1}, {TweenMode::OneWay, 1, 1}, {TweenMode::OneWay, 3, 3},
                          {TweenMode::PingPong, 0, 1}, {TweenMode::PingPong, 2, 2}};
    for (const Case& c : cases) {
        SceneObject* box = Object("Box");
        std::vector<float> scaleAtCallback;
        TweenExtensions::TweenScale(
            box, [&] { scaleAtCallback.push_back(box->LocalScale().x); }, 1.0f, 1.5f, 0.05f, c.mode, c.cycles);
        // Far more frames than the longest case needs, so an extra cycle would show up as an extra
        // callback. It also ends the tween before the captured locals go out of scope.
        Step(120);
        ASSERT_EQ(static_cast<int>(scaleAtCallback.size()), c.calls) << ToString(c.mode) << " x" << c.cycles;
        // A ping-pong cycle calls back once it is back at the start; a one-way cycle at the target.
        const float expected = c.mode == TweenMode::PingPong ? 1.0f : 1.5f;
        for (float s : scaleAtCallback) EXPECT_FLOAT_EQ(s, expected) << ToString(c.mode) << " x" << c.cycles;
        // The entry must be gone after the last cycle, whatever the count was.
        EXPECT_EQ(Tweens().TargetCount(), 0u);
    }
}

TEST_F(TweenAnimationTest, TheDelayIsWaitedBeforeEveryCycle) {
    StepBy(0.1);
    SceneObject* box = Object("Box");
    std::vector<int64_t> callbackFrames;
    // Callback frames are counted from the frame of the call, which is 0 here.
    const int64_t begin = Engine::Time::FrameCount();
    TweenExtensions::TweenPosition(
        box, [&] { callbackFrames.push_back(Engine::Time::FrameCount() - begin); }, glm::vec3(0.0f),
        glm::vec3(10.0f, 0.0f, 0.0f), 0.2f, TweenMode::OneWay, 2, 0.5f);
    std::vector<float> x;
    for (int i = 0; i < 16; ++i) {
        StepBy(0.1);
        x.push_back(box->LocalPosition().x);
    }
    // Five frames of delay (the call's and four more), two frames of motion, the exact target, the
    // callback; then the same again.
    EXPECT_EQ(callbackFrames, (std::vector<int64_t>{8, 16}));
    // x[i] is the position after frame i + 1, so x[4] is the first frame of motion: half of the
    // 0.2 s, and half of the way to 10.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(x[static_cast<size_t>(i)], 0.0f) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(x[4], 5.0f);
    EXPECT_FLOAT_EQ(x[5], 10.0f);
    // The second cycle starts again from the start value after its own delay.
    EXPECT_FLOAT_EQ(x[11], 10.0f);
    EXPECT_FLOAT_EQ(x[12], 5.0f);
}

TEST_F(TweenAnimationTest, ZRotationTurnsTheShorterWayAndSetsTheWholeTargetAtTheEnd) {
    StepBy(0.1);
    SceneObject* wheel = Object("Wheel");
    // From 350 to 10 degrees the short way is 20 forwards through 0, not 340 back. The x of 30
    // differs from the target's 20, so one can see when x is written.
    wheel->SetRotation(Angles::ToRotation(glm::vec3(30.0f, 0.0f, 350.0f)));
    Counter done;
    TweenExtensions::TweenRotation(wheel, done.Callback(), glm::vec3(20.0f, 0.0f, 10.0f), 0.4f, TweenMode::OneWay, 1);
    std::vector<glm::vec3> angles{Angles::FromRotation(wheel->Rotation())};
    for (int i = 0; i < 3; ++i) {
        StepBy(0.1);
        angles.push_back(Angles::FromRotation(wheel->Rotation()));
    }
    // 20 degrees through 0 in four steps, with x held at 0 while it turns.
    const float z[] = {355.0f, 0.0f, 5.0f, 10.0f};
    for (size_t i = 0; i < 4; ++i) {
        // Compared through DeltaAngle, because an angle next to 0 may read back as almost 360.
        EXPECT_NEAR(Angles::DeltaAngle(angles[i].z, z[i]), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(Angles::DeltaAngle(angles[i].x, 0.0f), 0.0f, 1e-3f) << i;
    }
    // Only the closing frame writes the full target, which is where x becomes 20.
    StepBy(0.1);
    const glm::vec3 end = Angles::FromRotation(wheel->Rotation());
    EXPECT_NEAR(end.x, 20.0f, 1e-3f);
    EXPECT_NEAR(end.z, 10.0f, 1e-3f);
    StepBy(0.1);
    EXPECT_EQ(done.calls, 1);
}

TEST_F(TweenAnimationTest, ASecondPressDuringTheFirstStillEndsAtTheScaleBeforeTheFirst) {
    SceneObject* button = Object("Button");
    Counter first, second;
    TweenExtensions::TweenScale(button, first.Callback(), TweenMode::PingPong, 1);
    Step(2);
    // The short form shrinks the button. The second press must come while it is smaller, or there
    // would be no wrong start value to pick up.
    ASSERT_LT(button->LocalScale().x, 1.0f);
    TweenExtensions::TweenScale(button, second.Callback(), TweenMode::PingPong, 1);
    Step(30);
    // The second tween takes the rest scale from the one still running, not the shrunken scale it
    // finds. Both run to their end and each calls back once.
    EXPECT_EQ(button->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(Tweens().TargetCount(), 0u);
}

TEST_F(TweenAnimationTest, APulseRestartedOverAndOverEndsAtItsRestValue) {
    SceneObject* gold = Object("Gold");
    gold->SetLocalScale(glm::vec3(2.0f));
    for (int i = 0; i < 5; ++i) {
        TweenExtensions::TweenScale(gold, nullptr, 2.28f, 0.08f, TweenMode::PingPong, 1);
        // Two frames are less than the 0.08 s way out, so each restart comes while the scale is
        // above 2. If that value were taken as the rest value, the scale would creep up with every
        // pulse.
        Step(2);
    }
    Step(30);
    EXPECT_EQ(gold->LocalScale(), glm::vec3(2.0f));
    // Once nothing runs, a new pulse starts from the value the target has then.
    gold->SetLocalScale(glm::vec3(3.0f));
    TweenExtensions::TweenScale(gold, nullptr, 3.3f, 0.08f, TweenMode::PingPong, 1);
    Step(30);
    EXPECT_EQ(gold->LocalScale(), glm::vec3(3.0f));
}

TEST_F(TweenAnimationTest, StopEndsEndlessTweensAndEveryOtherTweenOfTheTarget) {
    SceneObject* box = Object("Box");
    Counter pulses, move;
    // A cycle count of -1 repeats until it is stopped.
    TweenExtensions::TweenScale(box, pulses.Callback(), 1.2f, 0.05f, TweenMode::PingPong, -1);
    TweenExtensions::TweenPosition(box, move.Callback(), glm::vec3(5.0f, 0.0f, 0.0f), 0.05f, TweenMode::OneWay);
    Step(60);
    // The move ended first: its end took only its own entry away, so Stop still reaches the pulse.
    EXPECT_EQ(move.calls, 1);
    EXPECT_GT(pulses.calls, 3);
    TweenExtensions::StopAllTweens(box);
    const int callsAtStop = pulses.calls;
    // A cycle under way may still finish its way back after the stop, so the scale is read only
    // after these frames and must then stay the same.
    Step(10);
    const glm::vec3 settled = box->LocalScale();
    Step(60);
    EXPECT_EQ(pulses.calls, callsAtStop);
    EXPECT_EQ(box->LocalScale(), settled);
    EXPECT_EQ(Tweens().TargetCount(), 0u);
}

TEST_F(TweenAnimationTest, StopOnTheWayBackLetsTheWayBackFinishWithoutTheCallback) {
    SceneObject* box = Object("Box");
    Counter done;
    TweenExtensions::TweenScale(box, done.Callback(), 1.0f, 2.0f, 0.1f, TweenMode::PingPong, 1);
    // Six frames out, the exact target, then the way back has begun.
    Step(9);
    ASSERT_LT(box->LocalScale().x, 2.0f);
    ASSERT_GT(box->LocalScale().x, 1.0f);
    TweenExtensions::StopAllTweens(box);
    Step(30);
    // The scale is not left halfway: stopping lets the cycle return to 1 but drops the callback.
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(done.calls, 0);
}

TEST_F(TweenAnimationTest, AnEndlessTweenStoppedFromItsOwnCallbackStepsNoFurther) {
    SceneObject* box = Object("Box");
    int calls = 0;
    TweenExtensions::TweenScale(
        box,
        [&] {
            ++calls;
            TweenExtensions::StopAllTweens(box);
        },
        1.0f, 1.5f, 0.05f, TweenMode::PingPong, -1);
    Step(60);
    EXPECT_EQ(calls, 1);
    // The callback of a ping-pong cycle comes at the start value, so a stop from inside it leaves
    // the scale at 1.
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.0f));
}

// Every kind ends without touching a destroyed target and without its callback: while it moves,
// while it waits for its callback, and on the way back of a ping-pong cycle.
TEST_F(TweenAnimationTest, ADestroyedTargetEndsEveryKindWithoutItsCallback) {
    enum class Moment { Moving, BeforeCallback, WayBack };
    struct Case {
        TweenParameter parameter;
        // Logged when the kind is about to write to a target that is gone (not when nothing is
        // left to write, as before a callback).
        const char* errorLine;
    };
    const Case cases[] = {
        {TweenParameter::Scale, nullptr},
        {TweenParameter::Rotation, nullptr},
        {TweenParameter::Position, nullptr},
        {TweenParameter::EulerAngles, "Target is NULL"},
        {TweenParameter::RectSize, "Target transform is null! "},
        {TweenParameter::GlobalPosition, nullptr},
        {TweenParameter::AnchoredPosition, nullptr},
    };
    const Moment moments[] = {Moment::Moving, Moment::BeforeCallback, Moment::WayBack};
    for (const Case& c : cases) {
        for (Moment moment : moments) {
            // Emptied in each round, since the checks below count the errors of this round alone.
            log.Clear();
            SCOPED_TRACE(ToString(c.parameter) + " moment " + std::to_string(static_cast<int>(moment)));
            SceneObject* canvas = MakeCanvas();
            SceneObject* target = CreateUIObject(world, "Target", canvas);
            Counter done;
            // Moving: a long tween; before its callback: a zero-time one, whose callback is one frame
            // off; way back: a short ping-pong that is on its way back after six frames.
            const float time = moment == Moment::Moving ? 1.0f : moment == Moment::BeforeCallback ? 0.0f : 0.05f;
            const TweenMode mode = moment == Moment::WayBack ? TweenMode::PingPong : TweenMode::OneWay;
            // Rectangle kinds take a RectTransform and two-part values, the others an object and
            // three-part values. The wrong form would start nothing, and the round would prove
            // nothing.
            if (IsRectParameter(c.parameter))
                TweenExtensions::TweenRect(Engine::UI::RectTransform::Of(target), done.Callback(), c.parameter,
                                           glm::vec2(10.0f), glm::vec2(50.0f), time, 0.0f, mode, 1);
            else
                TweenExtensions::Tween(target, done.Callback(), c.parameter, glm::vec3(1.0f), glm::vec3(5.0f), time,
                                       0.0f, mode, 1);
            // No frame is stepped for a zero-time tween: its value is written in the call and the
            // callback would come in the next frame.
            Step(moment == Moment::Moving ? 3 : moment == Moment::WayBack ? 6 : 0);
            world.DestroyImmediate(target);
            // 90 frames outlast the longest tween of 1 s, so a callback that was merely late would
            // be caught.
            Step(90);
            EXPECT_EQ(done.calls, 0);
            if (c.errorLine && moment != Moment::BeforeCallback) {
                EXPECT_TRUE(log.Contains(c.errorLine, LogLevel::Error));
            } else {
                EXPECT_EQ(log.Count(LogLevel::Error), 0u);
            }
            EXPECT_EQ(Tweens().TargetCount(), 0u);
            world.DestroyImmediate(canvas);
        }
    }
}

TEST_F(TweenAnimationTest, ScaleAndWorldPositionEndWhenTheTargetIsSwitchedOffPositionGoesOn) {
    struct Case {
        TweenParameter parameter;
        bool endsWhenOff;
    };
    // Scale and world position give up without their callback when the target is off; local
    // position and Euler angles carry on and call back.
    const Case cases[] = {{TweenParameter::Scale, true},
                          {TweenParameter::GlobalPosition, true},
                          {TweenParameter::Position, false},
                          {TweenParameter::EulerAngles, false}};
    for (const Case& c : cases) {
        SceneObject* box = Object("Box");
        Counter done;
        TweenExtensions::Tween(box, done.Callback(), c.parameter, glm::vec3(1.0f), glm::vec3(5.0f), 0.5f, 0.0f,
                               TweenMode::OneWay, 1);
        // Switched off after 3 frames, well inside the 0.5 s, so the tween is still moving.
        Step(3);
        box->SetActive(false);
        Step(60);
        EXPECT_EQ(done.calls, c.endsWhenOff ? 0 : 1) << ToString(c.parameter);
        EXPECT_EQ(Tweens().TargetCount(), 0u) << ToString(c.parameter);
    }
}

TEST_F(TweenAnimationTest, RectangleKindsResizeFromTheCurrentSizeAndMoveTheAnchoredPosition) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = Box(canvas, "Panel", Rect(0, 0, 200, 100));
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(panel);
    StepBy(0.05);
    Counter resized, moved;
    TweenExtensions::TweenRectSize(rect, resized.Callback(), 300.0f, 0.1f, TweenMode::OneWay, 1);
    // Half of the time has passed after the step in the call. Both sides go to 300 from their own
    // start: 200 gives 250, and 100 gives 200.
    EXPECT_EQ(rect->Size(), glm::vec2(250.0f, 200.0f));
    // One frame reaches the size, the next sets it exactly, and the third calls back.
    StepBy(0.05, 3);
    EXPECT_EQ(rect->Size(), glm::vec2(300.0f, 300.0f));
    EXPECT_EQ(resized.calls, 1);

    rect->SetAnchoredPosition({10.0f, 10.0f});
    TweenExtensions::TweenAnchoredPosition(rect, moved.Callback(), glm::vec2(50.0f, 10.0f), 0.1f,
                                           TweenMode::PingPong, 1, 5.0f);
    // Its kind has no delay: it moves at once.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, 10.0f));
    StepBy(0.05, 10);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(moved.calls, 1);
}

TEST_F(TweenAnimationTest, AKindThatDoesNotFitTheFormStartsNothingAndSaysNothing) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = CreateUIObject(world, "Panel", canvas);
    Counter done;
    // Calls the service directly, with a rectangle kind in the object form and then an object kind
    // in the rectangle form.
    Tweens().Tween(panel, done.Callback(), TweenParameter::RectSize, glm::vec3(1.0f), glm::vec3(2.0f), 0.1f, 0.0f,
                   TweenMode::OneWay, 1);
    Tweens().Tween(Engine::UI::RectTransform::Of(panel), done.Callback(), TweenParameter::Scale, glm::vec2(1.0f),
                   glm::vec2(2.0f), 0.1f, 0.0f, TweenMode::OneWay, 1);
    Step(30);
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Tweens().TargetCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TweenAnimationTest, WithoutAServiceTheEntryPointsLogOnceAndDoNothing) {
    // The fixture made a service in SetUp, so it has to be removed first.
    world.DestroyImmediate(tweens->Owner());
    SceneObject* box = Object("Box");
    Counter done;
    TweenExtensions::TweenScale(box, done.Callback(), TweenMode::PingPong, 1);
    TweenExtensions::TweenPosition(box, done.Callback(), glm::vec3(1.0f), 0.1f, TweenMode::OneWay);
    TweenExtensions::StopAllTweens(box);
    Step(30);
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(box->LocalScale(), glm::vec3(1.0f));
    // Three calls without a service give a single error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no tween service", LogLevel::Error));
    // Found again, a later absence is reported again.
    Tweens();
    // This call finds the new service, which re-arms the report; the call after the removal then
    // logs the second error.
    TweenExtensions::TweenScale(box, done.Callback(), TweenMode::PingPong, 1);
    world.DestroyImmediate(tweens->Owner());
    TweenExtensions::TweenScale(box, done.Callback(), TweenMode::PingPong, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(AnglesTest, RotationAnglesReadBackAsGiven) {
    const glm::vec3 cases[] = {{0.0f, 0.0f, 350.0f}, {30.0f, 45.0f, 60.0f}, {300.0f, 10.0f, 200.0f},
                               {80.0f, 170.0f, 5.0f}, {0.0f, 270.0f, 0.0f}};
    for (const glm::vec3& angles : cases) {
        const glm::vec3 back = Angles::FromRotation(Angles::ToRotation(angles));
        // Compared by the turn between the two angles, so that 0 and 360 count as equal.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Angles::DeltaAngle(back[i], angles[i]), 0.0f, 1e-3f) << i;
    }
    // At x = +-90 degrees the angles are not unique, but the rotation is.
    for (const glm::vec3& angles : {glm::vec3(90.0f, 30.0f, 20.0f), glm::vec3(270.0f, 40.0f, 70.0f)}) {
        const glm::quat q = Angles::ToRotation(angles);
        const glm::quat back = Angles::ToRotation(Angles::FromRotation(q));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
    // The result is the signed turn from the first angle to the second by the shorter way: 350 to
    // 10 is +20, and 10 to 350 is -20.
    EXPECT_FLOAT_EQ(Angles::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Angles::DeltaAngle(10.0f, 350.0f), -20.0f);
}

} // namespace QorvUiTest
