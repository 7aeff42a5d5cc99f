// The input system: named buttons and axes from bindings and from a scripted device, key
// smoothing, touches with their movement, values that are not finite, the cursor, and the
// platform's device fed by the window's events.

#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Engine::Input;
using Engine::Platform::KeyCode;
using Engine::Platform::TouchPhase;

// The fixed frame time; the smoothing numbers below are worked out for 60 frames a second.
constexpr double kDt = 1.0 / 60.0;

// Gives each test its own world with a scripted device. A test sets values on the device, calls
// Step so that the system reads them, and then asks the system.
class InputSystemTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, so the device exists when it is handed over.
    InputSystemTest() : system(InputSystem::Of(world)) { system.SetDevice(device); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }

    // The button's three states in this frame, as "down held up" flags ("D H U", "- - -").
    std::string Button(const char* name) const {
        // The std::string in front makes the first + join text; two plain literals could not be
        // added.
        return std::string(system.GetButtonDown(name) ? "D" : "-") + (system.GetButton(name) ? "H" : "-") +
               (system.GetButtonUp(name) ? "U" : "-");
    }

    Engine::LogCapture log;
    Engine::World world;
    // Belongs to the world, so it has to be declared after it: the constructor looks it up there.
    InputSystem& system;
    // Shared with the system, so a test can go on changing the device the system reads from.
    std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
};

TEST_F(InputSystemTest, ButtonsGoDownAreHeldAndGoUpOnceFromKeysMouseAndTheDevice) {
    InputBindings bindings;
    bindings.buttons.push_back({"Fire1", {KeyCode::LeftControl}, {MouseButton::Left}});
    bindings.buttons.push_back({"Jump", {KeyCode::Space}, {}});
    system.SetBindings(bindings);

    device->PressKey(KeyCode::LeftControl);
    // No binding is called Use; the device may press a button by name, and the system then knows
    // that name.
    device->Press("Use");
    Step();
    EXPECT_EQ(Button("Fire1"), "DH-");
    EXPECT_EQ(Button("Use"), "DH-");
    EXPECT_EQ(Button("Jump"), "---");
    // Another source of a held button does not press it again.
    device->PressMouse(MouseButton::Left);
    Step();
    EXPECT_EQ(Button("Fire1"), "-H-");
    // The mouse button still holds Fire1, so letting go of the key changes nothing. The button
    // goes up when its last source is released.
    device->ReleaseKey(KeyCode::LeftControl);
    Step();
    EXPECT_EQ(Button("Fire1"), "-H-");
    device->ReleaseMouse(MouseButton::Left);
    device->Release("Use");
    Step();
    EXPECT_EQ(Button("Fire1"), "--U");
    EXPECT_EQ(Button("Use"), "--U");
    Step();
    EXPECT_EQ(Button("Fire1"), "---");
    // An unknown name reads as not pressed, and HasButton tells it apart from a known button at
    // rest.
    EXPECT_EQ(Button("Nobody"), "---");
    EXPECT_FALSE(system.HasButton("Nobody"));
}

TEST_F(InputSystemTest, KeyAxesAreRawAtOnceAndSmoothedBySensitivityGravityAndSnap) {
    InputBindings bindings;
    AxisBinding horizontal;
    horizontal.name = "Horizontal";
    horizontal.negative = {KeyCode::A};
    horizontal.positive = {KeyCode::D};
    // Sensitivity is the change per second while a key is held: 3 / 60 = 0.05 a frame.
    horizontal.sensitivity = 3.0f; // full in 20 frames
    // Gravity is the rate back to 0 once no key is held: 6 / 60 = 0.1 a frame.
    horizontal.gravity = 6.0f;     // back in 10
    bindings.axes.push_back(horizontal);
    system.SetBindings(bindings);

    device->PressKey(KeyCode::D);
    Step();
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(system.GetAxis("Horizontal"), 0.05f, 1e-5);
    // With the first step this makes 10 frames, 10 * 0.05 = 0.5.
    Step(9);
    EXPECT_NEAR(system.GetAxis("Horizontal"), 0.5f, 1e-5);
    // 30 frames would add up to 1.5, but the value is held at 1.
    Step(20);
    EXPECT_FLOAT_EQ(system.GetAxis("Horizontal"), 1.0f); // held at the end
    device->ReleaseKey(KeyCode::D);
    // Five frames of gravity take 5 * 0.1 off the full value, which leaves 0.5 for the reversal
    // below to start from.
    Step(5);
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(system.GetAxis("Horizontal"), 0.5f, 1e-5);
    // Reversing snaps to 0 first, then moves the other way.
    device->PressKey(KeyCode::A);
    Step();
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Horizontal"), -1.0f);
    // From 0.5 the value goes to 0 and then one frame the other way. Without the snap it would
    // still be positive, at 0.45.
    EXPECT_NEAR(system.GetAxis("Horizontal"), -0.05f, 1e-5);
    // Both keys cancel.
    device->PressKey(KeyCode::D);
    // A is still held from before, so the two keys add up to a raw value of 0.
    Step();
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputSystemTest, MouseAxesAreMovementTimesSensitivityAndDeviceValuesStandAsGiven) {
    InputBindings bindings;
    AxisBinding x{"Mouse_X", AxisSource::MouseX, {}, {}, 0.1f};
    AxisBinding y{"Mouse_Y", AxisSource::MouseY, {}, {}, 0.1f};
    AxisBinding wheel{"Mouse_Scroll", AxisSource::MouseWheel, {}, {}, 0.1f};
    // Inverting changes the sign after scaling: 5 * 0.1 becomes -0.5.
    y.invert = true;
    bindings.axes = {x, y, wheel};
    system.SetBindings(bindings);

    device->SetMouseDelta({20.0f, 5.0f});
    device->SetWheelDelta({0.0f, -2.0f});
    device->SetAxis("Stick", -0.4f);
    Step();
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Mouse_X"), 2.0f);
    // Mouse axes are not smoothed, so the value equals the raw one: 20 * 0.1 = 2.
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_X"), 2.0f);
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_Y"), -0.5f);
    // The wheel axis takes the vertical part of the wheel's movement: -2 * 0.1 = -0.2.
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_Scroll"), -0.2f);
    EXPECT_FLOAT_EQ(system.GetAxis("Stick"), -0.4f);
    EXPECT_FLOAT_EQ(system.GetAxisRaw("Stick"), -0.4f);
    // MouseDelta gives the movement as the device reported it, without any binding's sensitivity
    // or inversion.
    EXPECT_EQ(system.MouseDelta(), glm::vec2(20.0f, 5.0f));
    // A device value on a bound name stands in for the binding.
    device->SetAxis("Mouse_X", 0.25f);
    Step();
    // The device's value is taken as it is, neither scaled by 0.1 nor added to the mouse movement.
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_X"), 0.25f);
    device->ClearAxis("Stick");
    Step();
    // Stick existed through the device alone, so clearing it removes the name, and reading it
    // gives 0.
    EXPECT_FALSE(system.HasAxis("Stick"));
    EXPECT_FLOAT_EQ(system.GetAxis("Stick"), 0.0f);
}

TEST_F(InputSystemTest, ValuesThatAreNotFiniteCountAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    InputBindings bindings;
    bindings.axes.push_back({"Mouse_X", AxisSource::MouseX, {}, {}, 0.1f});
    bindings.axes.push_back({"Mouse_Scroll", AxisSource::MouseWheel, {}, {}, 0.1f});
    system.SetBindings(bindings);

    // Each component is checked by itself: the x that is not a number becomes 0, while the y of 3
    // is kept.
    device->SetMouseDelta({nan, 3.0f});
    device->SetWheelDelta({0.0f, -inf});
    device->SetPointer({inf, 4.0f});
    device->SetAxis("Horizontal", nan);
    device->SetAxis("Vertical", -inf);
    // The bad x counts as 0, so this touch begins at (0, 10). That position is what the next
    // frame's movement is measured from.
    device->SetTouches({{0, {nan, 10.0f}, TouchPhase::Began}});
    Step();
    device->SetTouches({{0, {5.0f, inf}, TouchPhase::Moved}});
    Step();
    EXPECT_EQ(system.GetAxis("Mouse_X"), 0.0f);
    EXPECT_EQ(system.GetAxis("Mouse_Scroll"), 0.0f);
    EXPECT_EQ(system.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(system.GetAxisRaw("Vertical"), 0.0f);
    // The delta was set once, before the first of the two steps, and still stands: the scripted
    // device keeps a value until it is changed.
    EXPECT_EQ(system.MouseDelta(), glm::vec2(0.0f, 3.0f));
    EXPECT_EQ(system.MousePosition(), glm::vec2(0.0f, 4.0f));
    ASSERT_EQ(system.TouchCount(), 1);
    EXPECT_EQ(system.GetTouch(0).position, glm::vec2(5.0f, 0.0f));
    // From (0, 10) to (5, 0), so the replaced values give a finite movement too.
    EXPECT_EQ(system.GetTouch(0).deltaPosition, glm::vec2(5.0f, -10.0f));
}

TEST_F(InputSystemTest, TouchesCarryTheirPhaseAndMovementSinceTheLastFrame) {
    device->SetTouches({{0, {100.0f, 50.0f}, TouchPhase::Began}, {1, {300.0f, 80.0f}, TouchPhase::Began}});
    Step();
    ASSERT_EQ(system.TouchCount(), 2);
    // A touch that has just begun has no earlier position, so its movement is 0 and not its
    // distance from the origin.
    EXPECT_EQ(system.GetTouch(0).deltaPosition, glm::vec2(0.0f));
    device->SetTouches({{0, {110.0f, 45.0f}, TouchPhase::Moved}, {1, {300.0f, 80.0f}, TouchPhase::Stationary}});
    Step();
    // The difference to the same finger's last position: 110 - 100 and 45 - 50.
    EXPECT_EQ(system.GetTouch(0).deltaPosition, glm::vec2(10.0f, -5.0f));
    EXPECT_EQ(system.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(system.GetTouch(1).deltaPosition, glm::vec2(0.0f));
    EXPECT_EQ(system.GetTouch(1).fingerId, 1);
    EXPECT_EQ(system.GetTouch(5).fingerId, 0); // out of range: a default touch
    // Without multi-touch only the first finger counts.
    system.SetMultiTouchEnabled(false);
    // The device still reports two fingers; the system drops the second when it reads them in this
    // step.
    Step();
    EXPECT_EQ(system.TouchCount(), 1);
    // A finger that touches anew starts without movement.
    device->SetTouches({{0, {400.0f, 400.0f}, TouchPhase::Began}});
    Step();
    // Finger 0 was last seen at (110, 45). The phase Began discards that position, or the new
    // touch would seem to jump by (290, 355).
    EXPECT_EQ(system.GetTouch(0).deltaPosition, glm::vec2(0.0f));
}

TEST_F(InputSystemTest, TheCursorStateIsKeptAndAppliedToTheDevice) {
    EXPECT_EQ(system.CursorLock(), CursorLockMode::None);
    EXPECT_TRUE(system.CursorVisible());
    system.SetCursorLock(CursorLockMode::Locked);
    system.SetCursorVisible(false);
    EXPECT_EQ(system.CursorLock(), CursorLockMode::Locked);
    // No step has run: the cursor state goes to the device at once, unlike keys and axes, which
    // wait for the next frame.
    EXPECT_EQ(device->AppliedLock(), CursorLockMode::Locked);
    EXPECT_FALSE(device->AppliedVisible());
    // A new device gets the state at once.
    auto other = std::make_shared<ScriptedInputDevice>();
    system.SetDevice(other);
    EXPECT_EQ(other->AppliedLock(), CursorLockMode::Locked);
    // Lock and visibility arrive together in one call, so the new device never sees half of the
    // state.
    EXPECT_EQ(other->CursorApplications(), 1);
}

TEST(InputSystemWorlds, EachWorldHasOneSystemThatGoesWithIt) {
    Engine::LogCapture log;
    // Held by pointer so that the test can end the world before it makes the next one.
    auto world = std::make_unique<Engine::World>();
    InputSystem& first = InputSystem::Of(*world);
    EXPECT_EQ(&InputSystem::Of(*world), &first);
    EXPECT_EQ(InputSystem::Current(), &first);
    world.reset();
    Engine::World next;
    // After the first world is gone, asking for the next world's system makes that one the current
    // one.
    EXPECT_EQ(&InputSystem::Of(next), InputSystem::Current());
}

// The platform's device reads what the window's events fed into the platform's FrameInput.
TEST(PlatformInputDevice, WindowEventsReachTheInputSystem) {
    Engine::LogCapture log;
    Engine::Platform::FrameInput& frame = Engine::Platform::Platform::Headless().Input();
    // The headless platform's input is shared by the whole process, so it is cleared both before
    // and after the test.
    frame.Reset();
    Engine::World world;
    // No scripted device is set here, so the system reads the platform's own device.
    InputSystem& system = InputSystem::Of(world);
    InputBindings bindings;
    bindings.buttons.push_back({"Jump", {KeyCode::Space}, {}});
    bindings.buttons.push_back({"Fire1", {}, {MouseButton::Left}});
    bindings.axes.push_back({"Mouse_X", AxisSource::MouseX, {}, {}, 0.1f});
    bindings.axes.push_back({"Mouse_Y", AxisSource::MouseY, {}, {}, 0.1f});
    system.SetBindings(bindings);
    Engine::Desktop::WindowEvents events(frame);
    // A window of 200 by 100 units on 400 by 200 pixels gives two pixels for each unit, the factor
    // behind the movements expected below.
    events.View().windowSize = {200, 100};
    events.View().pixelSize = {400, 200};

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    events.Handle(key);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 50;
    motion.motion.xrel = 3;
    motion.motion.yrel = 2;
    events.Handle(motion);
    events.Handle(motion); // movements between two frames add up
    world.Step(kDt);
    EXPECT_TRUE(system.GetButtonDown("Jump"));
    // 6 x 4 window units are 12 x 8 pixels, y turned upwards.
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_X"), 1.2f);
    // Two events of 2 units make 4, or 8 pixels. Window y runs downwards, so this is -8, and the
    // sensitivity of 0.1 gives -0.8.
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_Y"), -0.8f);
    // A copy of the press, so that the release names the same key.
    SDL_Event up = key;
    up.type = SDL_KEYUP;
    events.Handle(up);
    world.Step(kDt);
    EXPECT_TRUE(system.GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(system.GetAxis("Mouse_X"), 0.0f); // no movement this frame
    // A tap between two frames still shows one frame down, then up.
    events.Handle(key);
    events.Handle(up);
    // Both events lie before this step. The release is held back for one frame, as the tap would
    // otherwise never be seen as down.
    world.Step(kDt);
    EXPECT_TRUE(system.GetButtonDown("Jump"));
    world.Step(kDt);
    EXPECT_TRUE(system.GetButtonUp("Jump"));
    frame.Reset();
}

} // namespace
