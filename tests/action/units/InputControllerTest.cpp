// The input service: buttons by frame and platform, the merging of desktop and touch axes, the
// look smoothing, the aim point; the cursor service; the touch drag of a unit.

#include "tests/action/units/ActionDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/CursorController.h"
#include "action/units/InputController.h"
#include "action/units/InputMono.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Qorv;
using Engine::Input::DeviceTouch;
using Engine::Input::InputSystem;
using Engine::Platform::PlatformKind;
using Engine::Platform::TouchPhase;
using QorvActionTest::AimingCamera;
using QorvActionTest::BattleScenes;
using QorvActionTest::RecordingController;

class InputControllerTest : public QorvTest::CoreFixture {
protected:
    InputControllerTest() {
        Engine::UI::Screen::Headless().SetSize(800, 400);
        InputSystem::Of(world).SetDevice(device);
    }
    ~InputControllerTest() override { Engine::Platform::Platform::Headless().SetKind(PlatformKind::Desktop); }

    InputController& Start(std::vector<ButtonKey> keys, std::vector<Qorv::Axis> axes) {
        auto* input = Create<InputController>("Input");
        input->debug = false;
        input->buttonsEnums = std::move(keys);
        input->axisesEnums = std::move(axes);
        input->AddSubscriber(&watcher);
        Step();
        watcher.received.clear();
        return *input;
    }

    // The buttons heard, as "key mode" texts.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        for (const auto& r : watcher.received)
            if (r.message == Message::Button)
                out.push_back(ToString(ExtensionMethods::Get<ButtonKey>(r.parameters, 0)) + " " +
                              ToString(ExtensionMethods::Get<ButtonMode>(r.parameters, 0)));
        return out;
    }

    // The last per-axis value heard for an axis (NaN when none was).
    float LastAxis(Qorv::Axis axis) const {
        float value = std::numeric_limits<float>::quiet_NaN();
        for (const auto& r : watcher.received)
            if (r.message == Message::Axis && ExtensionMethods::Get<Qorv::Axis>(r.parameters, 0) == axis)
                value = ExtensionMethods::Get<float>(r.parameters, 0);
        return value;
    }

    std::shared_ptr<Engine::Input::ScriptedInputDevice> device = std::make_shared<Engine::Input::ScriptedInputDevice>();
    QorvTest::BusWatcher watcher;
};

TEST_F(InputControllerTest, ButtonsAreSentDownPressAndUpInListOrderAndTheDefaultsAreInstalled) {
    Start({ButtonKey::Jump, ButtonKey::Fire1}, {});
    EXPECT_TRUE(InputSystem::Of(world).HasButton("Fire1")); // the default bindings
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Input)->StaticType(), StaticType::Input);
    device->Press("Fire1");
    device->Press("Jump");
    Step();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Jump Down", "Jump Press", "Fire1 Down", "Fire1 Press"}));
    watcher.received.clear();
    device->Release("Jump");
    Step();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Jump Up", "Fire1 Press"}));
}

TEST_F(InputControllerTest, OnAPhoneTheFireButtonsComeOnlyFromTheScreen) {
    Engine::Platform::Platform::Headless().SetKind(PlatformKind::Mobile);
    InputController& input = Start({ButtonKey::Fire1, ButtonKey::Fire2, ButtonKey::Jump}, {});
    device->Press("Fire1");
    device->Press("Fire2");
    device->Press("Jump");
    Step();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Jump Down", "Jump Press"}));
    watcher.received.clear();
    input.ButtonDown(0);
    input.ButtonUp(1);
    input.ButtonDown(7); // no such place: logged, nothing sent
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Fire1 Down", "Fire2 Up"}));
    EXPECT_TRUE(log.Contains("ButtonDown: no button at 7", Engine::LogLevel::Error));
}

// One frame per row: the desktop value of Mouse_X and a finger's move; steps of 1 make the touch
// look the newest sample itself, so the row's touch value is the move times the touch scale.
TEST_F(InputControllerTest, TheLargerMagnitudeOfDesktopAndTouchWinsAndATieGoesToTheTouch) {
    InputController& input = Start({}, {Axis::Horizontal, Axis::Mouse_X});
    input.smoothMouseMove = false;
    input.mouseLookSmoothSteps = 1;
    glm::vec2 finger(600.0f, 200.0f); // the right half of 800 x 400
    device->SetTouches({{0, finger, TouchPhase::Began}});
    Step();
    struct Row {
        float desktop;
        float move; // pixels of the finger's move; 0 without a finger
        bool leftHalf;
        float expected; // NaN: the touch value
    };
    const float touch = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {-0.3f, 10.0f, false, -0.3f}, // the desktop's larger magnitude
        {0.1f, -25.0f, false, touch}, // the touch's larger magnitude
        {0.5f, 25.0f, false, touch},  // equal magnitudes: the touch value
        {-0.5f, 25.0f, false, touch}, // equal magnitudes of opposite signs: the touch value
        {0.2f, 40.0f, true, 0.2f},    // a finger in the left half leaves the touch look at 0
        {0.0f, 0.0f, true, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.desktop << " vs move " << row.move);
        watcher.received.clear();
        if (row.leftHalf) finger = glm::vec2(100.0f, 200.0f);
        finger.x += row.move;
        device->SetTouches({{0, finger, row.leftHalf ? TouchPhase::Stationary : TouchPhase::Moved}});
        device->SetAxis("Mouse_X", row.desktop);
        device->SetAxis("Horizontal", row.desktop);
        Step();
        const float expected = std::isnan(row.expected) ? row.move * 0.02f : row.expected;
        EXPECT_FLOAT_EQ(LastAxis(Axis::Mouse_X), expected);
        // Touches give no Horizontal: the desktop value stands.
        EXPECT_FLOAT_EQ(LastAxis(Axis::Horizontal), row.desktop);
        if (row.leftHalf) finger = glm::vec2(600.0f, 200.0f);
    }
}

TEST_F(InputControllerTest, TheDictionaryFormSendsOneSharedDictionaryAFrame) {
    InputController& input = Start({}, {Axis::Vertical, Axis::Mouse_Scroll});
    input.axisAsDictionary = true;
    device->SetAxis("Vertical", 0.75f);
    device->SetAxis("Mouse_Scroll", -0.1f);
    Step();
    ASSERT_EQ(watcher.Count(Message::Axis), 1u);
    const AxisDictionary* first = ExtensionMethods::Get<AxisDictionary*>(watcher.received[0].parameters, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (AxisDictionary{{1, 0.75f}, {4, -0.1f}}));
    Step();
    EXPECT_EQ(ExtensionMethods::Get<AxisDictionary*>(watcher.received[1].parameters, 0), first);
}

TEST_F(InputControllerTest, TheLookIsSmoothedOnceAFrameOverAtMostTwentyOneSamples) {
    InputController& input = Start({}, {});
    input.mouseLookSmoothSteps = 50;
    // The first sample alone gives nothing; a second call in the frame gives the same.
    EXPECT_EQ(input.GetSmoothLook(3.0f, 1.0f), glm::vec2(0.0f));
    EXPECT_EQ(input.mouseLookSmoothSteps, 20);
    EXPECT_EQ(input.GetSmoothLook(9.0f, 9.0f), glm::vec2(0.0f));
    Step();
    // Samples (3,1) then (1,2): the oldest is never used, so only the newest counts.
    EXPECT_EQ(input.GetSmoothLook(1.0f, 2.0f), glm::vec2(1.0f, 2.0f));
    Step();
    // (1,2) weighed 0.5 behind the newest (4,-2): ((4,-2) + 0.5 (1,2)) / 1.5.
    const glm::vec2 look = input.GetSmoothLook(4.0f, -2.0f);
    EXPECT_FLOAT_EQ(look.x, 3.0f);
    EXPECT_FLOAT_EQ(look.y, -2.0f / 3.0f);
    for (int i = 0; i < 40; ++i) {
        Step();
        input.GetSmoothLook(1.0f, 1.0f);
    }
    EXPECT_EQ(input.mouseLookSmoothBuffer.size(), 21u);
    // The sample is scaled by the time scale; a paused frame stays finite.
    world.SetTimeScale(0.0);
    Step();
    const glm::vec2 paused = input.GetSmoothLook(5.0f, 5.0f);
    EXPECT_TRUE(std::isfinite(paused.x) && std::isfinite(paused.y));
    EXPECT_EQ(input.mouseLookSmoothBuffer.back(), glm::vec2(0.0f));
    // A look value that is not finite counts as 0.
    world.SetTimeScale(1.0);
    Step();
    input.GetSmoothLook(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(input.mouseLookSmoothBuffer.back(), glm::vec2(0.0f));
    // Weight above 1 is held at 1.
    input.mouseLookSmoothWeight = 3.0f;
    Step();
    input.GetSmoothLook(0.0f, 0.0f);
    EXPECT_EQ(input.mouseLookSmoothWeight, 1.0f);
}

// The mouse sweeps at one speed for half a second and stops: how far the view goes on turning
// afterwards must not depend on the frame rate (at 240 it used to turn twice as far as at 60).
TEST_F(InputControllerTest, TheTurnAfterTheMouseStopsIsTheSameAtAnyFrameRate) {
    InputController& input = Start({}, {});
    const auto turnAfterStop = [&](int fps) {
        input.mouseLookSmoothBuffer.clear();
        const double dt = 1.0 / fps;
        const float perFrame = 1.0f / static_cast<float>(fps);
        float after = 0.0f;
        for (int frame = 0; frame < fps; ++frame) {
            world.Step(dt);
            const bool moving = frame < fps / 2;
            const glm::vec2 look = input.GetSmoothLook(moving ? perFrame : 0.0f, 0.0f);
            if (!moving) after += look.x;
        }
        return after;
    };
    for (const float weight : {0.5f, 0.25f}) {
        input.mouseLookSmoothWeight = weight;
        const float at60 = turnAfterStop(60);
        // At 60 a second the lag is the weight's odds, w/(1-w) frames: 1/60 of the sweep at 0.5.
        if (weight == 0.5f) {
            EXPECT_NEAR(at60, 1.0f / 60.0f, 1e-3f);
        }
        for (const int fps : {30, 120, 240}) {
            SCOPED_TRACE(testing::Message() << "weight " << weight << " at " << fps << " fps");
            EXPECT_NEAR(turnAfterStop(fps), at60, 0.05f * at60);
        }
    }
}

TEST_F(InputControllerTest, InABattleTheAimPointOfTheMainCameraIsSent) {
    auto* scenes = Create<BattleScenes>("Scenes");
    Create<AimingCamera>("Camera");
    Start({}, {});
    Step();
    ASSERT_EQ(watcher.Count(Message::Aiming), 1u);
    EXPECT_EQ(ExtensionMethods::Get<glm::vec3>(watcher.received[0].parameters, 0), glm::vec3(1.0f, 2.0f, 3.0f));
    scenes->battle = false;
    watcher.received.clear();
    Step();
    EXPECT_EQ(watcher.Count(Message::Aiming), 0u);
}

TEST_F(InputControllerTest, TheCursorButtonFreesAndLocksThePointerInABattleOnly) {
    auto* scenes = Create<BattleScenes>("Scenes");
    Start({ButtonKey::Cursor}, {});
    Create<CursorController>("Cursor");
    Step(); // the cursor service subscribes when it starts
    InputSystem& system = InputSystem::Of(world);
    device->Press("Cursor");
    Step();
    EXPECT_EQ(system.CursorLock(), Engine::Input::CursorLockMode::Confined);
    EXPECT_TRUE(system.CursorVisible());
    EXPECT_TRUE(log.Contains("EnableCursor: True", Engine::LogLevel::Warning));
    Step(); // held: Press changes nothing
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Confined);
    device->Release("Cursor");
    Step();
    EXPECT_EQ(system.CursorLock(), Engine::Input::CursorLockMode::Locked);
    EXPECT_FALSE(device->AppliedVisible());
    EXPECT_TRUE(log.Contains("EnableCursor: False", Engine::LogLevel::Warning));
    // Outside a battle the button does nothing.
    scenes->battle = false;
    const int applied = device->CursorApplications();
    device->Press("Cursor");
    Step();
    EXPECT_EQ(device->CursorApplications(), applied);
    // On a phone EnableCursor does nothing at all.
    Engine::Platform::Platform::Headless().SetKind(PlatformKind::Mobile);
    ExtensionsBase::Instance<ICursorController>(StaticType::CursorController)->EnableCursor(true);
    EXPECT_EQ(device->CursorApplications(), applied);
}

TEST_F(InputControllerTest, TheCursorServiceLeavesTheInputServiceWhenDestroyed) {
    InputController& input = Start({}, {});
    auto* cursor = Create<CursorController>("Cursor");
    Step();
    ASSERT_EQ(input.Subscribers().size(), 2u);
    world.Destroy(cursor->Owner());
    Step();
    EXPECT_EQ(input.Subscribers().size(), 1u);
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::CursorController), nullptr);
}

TEST_F(InputControllerTest, TouchDragDrivesTheUnitOnceATouchBeganOrEnded) {
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* controller = unit->AddComponent<RecordingController>();
    auto* drag = unit->AddComponent<InputMono>();
    device->SetTouches({{0, {10.0f, 10.0f}, TouchPhase::Stationary}});
    Step();
    EXPECT_FALSE(drag->controls);
    device->SetTouches({{0, {10.0f, 10.0f}, TouchPhase::Began}});
    Step();
    device->SetTouches({{0, {14.0f, 7.0f}, TouchPhase::Moved}});
    Step();
    device->SetTouches({});
    Step();
    EXPECT_TRUE(drag->controls);
    EXPECT_EQ(controller->axes, (std::vector<glm::vec2>{{0.0f, 0.0f}, {4.0f, -3.0f}}));
}

} // namespace
