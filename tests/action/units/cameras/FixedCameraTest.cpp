// The field camera: its input area, taps that reach the UI service, drags that are no taps, the
// level steps, the pinch and wheel zoom, panning on the ground plane.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/cameras/CameraMath.h"
#include "action/units/cameras/FixedCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "ui/tweens/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace Qorv;
using Engine::Input::MouseButton;
using Engine::Platform::TouchPhase;
using QorvCameraTest::Near;

class FixedCameraTest : public QorvCameraTest::CameraFixture {
protected:
    FixedCameraTest() {
        Engine::UI::Screen::Headless().SetSize(1920, 1080);
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
    }

    // Field > Swipe (the pitch joint) > View (the camera); a cube ahead of the camera, which the
    // start puts at depth 20.
    FixedCamera& Rig() {
        Engine::SceneObject* rig = Object("Field");
        Engine::SceneObject* swipe = Object("Swipe", rig);
        Engine::SceneObject* view = Object("View", swipe);
        auto* camera = rig->AddComponent<FixedCamera>();
        camera->swipeTransform.Reset(swipe);
        camera->camera.Reset(view->AddComponent<Engine::Camera>());
        camera->mask = 1;
        Step();
        return *camera;
    }

    // Rests the pointer a frame, then presses and releases the primary button there.
    void Click(glm::vec2 at) {
        device->SetPointer(at);
        Step();
        device->PressMouse(MouseButton::Left);
        Step();
        device->ReleaseMouse(MouseButton::Left);
        Step();
    }

    std::vector<QorvTest::BusWatcher::Received> UIHeard(Message message) const {
        std::vector<QorvTest::BusWatcher::Received> out;
        for (const auto& r : ui->received)
            if (r.message == message) out.push_back(r);
        return out;
    }

    void Phone() { Engine::Platform::Platform::Headless().SetKind(Engine::Platform::PlatformKind::Mobile); }

    QorvTest::TestService* ui = nullptr;
};

TEST_F(FixedCameraTest, TheInputAreaLeavesOutTheOuterSixthsAndTheBottomEighth) {
    FixedCamera& camera = Rig();
    const Engine::UI::Rect rect = camera.InputRect();
    EXPECT_FLOAT_EQ(rect.x, 320.0f);
    EXPECT_FLOAT_EQ(rect.y, 135.0f);
    EXPECT_FLOAT_EQ(rect.width, 1280.0f);
    EXPECT_FLOAT_EQ(rect.height, 945.0f);
    EXPECT_FLOAT_EQ(camera.camera->Owner()->LocalPosition().z, 20.0f); // the start's zoom
    EXPECT_TRUE(Engine::Input::InputSystem::Of(world).MultiTouchEnabled());
}

TEST_F(FixedCameraTest, ATapOnACubeOrTheFieldReachesTheUIServiceWithTheExactPoint) {
    struct Row {
        glm::vec2 at;
        const char* tag;
        bool heard;
    };
    const std::vector<Row> rows = {
        {{960.0f, 540.0f}, "Cube", true},  {{960.0f, 540.0f}, "Field", true},
        {{960.0f, 540.0f}, "", false},     {{960.0f, 100.0f}, "Cube", false}, // the bottom eighth
        {{200.0f, 540.0f}, "Cube", false}, {{1800.0f, 540.0f}, "Cube", false}, // the outer sixths
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.at.x << " " << row.at.y << " " << row.tag);
        Rig();
        // A large block, so that the outer taps would meet it too.
        Engine::SceneObject* block = Box("Block", {0.0f, 0.0f, 30.0f}, glm::vec3(200.0f, 200.0f, 1.0f), row.tag);
        ui->received.clear();
        Click(row.at);
        const auto hits = UIHeard(Message::Hit);
        ASSERT_EQ(hits.size(), row.heard ? 1u : 0u);
        if (row.heard) {
            EXPECT_TRUE(Near(ExtensionMethods::Get<glm::vec3>(hits[0].parameters, 0), {0.0f, 0.0f, 29.5f}));
            EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(hits[0].parameters, 0), block);
        }
        world.ClearScene();
        Step();
    }
}

// On a phone: a finger that moves less than 0.1 pixel is no drag, so its lift is a tap; a real
// swipe turns the rig and its lift is not a tap.
TEST_F(FixedCameraTest, ATinyFingerMoveIsATapAndASwipeTurnsTheRigInstead) {
    Phone();
    FixedCamera& camera = Rig();
    Box("Block", {0.0f, 0.0f, 30.0f}, glm::vec3(20.0f, 20.0f, 1.0f), "Cube");
    const glm::vec2 centre(960.0f, 540.0f);
    struct Row {
        glm::vec2 move;
        size_t taps;
        float yaw;
    };
    float yaw = 0.0f;
    for (const Row row : {Row{{0.05f, 0.05f}, 1u, 0.0f}, Row{{30.0f, 0.0f}, 0u, 5.0f}}) { // 30 x 1/60 x 10
        SCOPED_TRACE(row.move.x);
        ui->received.clear();
        device->SetTouches({{0, centre, TouchPhase::Began}});
        Step();
        device->SetTouches({{0, centre + row.move, TouchPhase::Moved}});
        Step();
        device->SetTouches({{0, centre + row.move, TouchPhase::Ended}});
        Step();
        device->SetTouches({});
        Step(2);
        EXPECT_EQ(UIHeard(Message::Hit).size(), row.taps);
        yaw += row.yaw;
        EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.Owner()).y), yaw, 1e-3f);
        EXPECT_TRUE(camera.CheckInput());
        EXPECT_FALSE(camera.InMove());
    }
}

TEST_F(FixedCameraTest, LevelStepsGoOneAtATimeNeverBelowTheGroundAndTellTheUIService) {
    FixedCamera& camera = Rig();
    camera.SetSwipeRotate(false);
    auto finish = [&] {
        for (int i = 0; i < 300 && camera.Stepping(); ++i) Step();
    };
    auto movements = [&] {
        std::vector<int> out;
        for (const auto& r : UIHeard(Message::Movement)) out.push_back(ExtensionMethods::Get<int>(r.parameters, 0));
        return out;
    };
    // Down at height 0: nothing.
    camera.Reaction(Message::Button, {ButtonKey::LeftArrow, ButtonMode::Down});
    finish();
    EXPECT_FLOAT_EQ(camera.Owner()->LocalPosition().y, 0.0f);
    EXPECT_TRUE(movements().empty());
    // Up twice at once: one step.
    camera.Reaction(Message::Button, {ButtonKey::RightArrow, ButtonMode::Down});
    camera.Reaction(Message::Button, {ButtonKey::RightArrow, ButtonMode::Down});
    camera.Reaction(Message::Button, {ButtonKey::RightArrow, ButtonMode::Up});
    finish();
    EXPECT_FLOAT_EQ(camera.Owner()->LocalPosition().y, 1.0f);
    EXPECT_EQ(movements(), std::vector<int>{1});
    // A vertical swipe of more than an eighth of the screen in one frame steps too.
    device->SetPointer({960.0f, 300.0f});
    Step();
    device->PressMouse(MouseButton::Left);
    device->SetPointer({960.0f, 300.0f - 140.0f + 280.0f});
    Step();
    device->ReleaseMouse(MouseButton::Left);
    finish();
    EXPECT_FLOAT_EQ(camera.Owner()->LocalPosition().y, 2.0f);
    EXPECT_EQ(movements(), (std::vector<int>{1, 1}));
}

TEST_F(FixedCameraTest, APinchBelow15PixelsAFrameDoesNotZoomAndTheWheelDoes) {
    Phone();
    FixedCamera& camera = Rig();
    Engine::SceneObject* view = camera.camera->Owner();
    auto pinch = [&](float half, TouchPhase phase) {
        device->SetTouches({{0, {960.0f - half, 540.0f}, phase}, {1, {960.0f + half, 540.0f}, phase}});
        Step();
    };
    pinch(50.0f, TouchPhase::Began);
    pinch(55.0f, TouchPhase::Moved); // 10 pixels wider
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 20.0f);
    pinch(70.0f, TouchPhase::Moved); // 30 wider: 30 x 1/60 x 50
    EXPECT_NEAR(view->LocalPosition().z, 45.0f, 1e-3f);
    EXPECT_TRUE(Near(camera.Owner()->Position(), glm::vec3(0.0f))); // a symmetric pinch does not pan
    device->SetTouches({});
    Step();

    Engine::Platform::Platform::Headless().SetKind(Engine::Platform::PlatformKind::Desktop);
    device->SetWheelDelta({0.0f, 1.0f}); // 50 x 1/60 x 50, held to 90
    Step(2);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 90.0f);
}

// Both mouse buttons pan by the pointer axes, turned by the camera and kept on the ground plane;
// panning slows as the view zooms out.
TEST_F(FixedCameraTest, BothButtonsPanOnTheGroundPlane) {
    FixedCamera& camera = Rig();
    CameraMath::SetLocalEuler(camera.swipeTransform.Get(), {40.0f, 0.0f, 0.0f});
    device->SetPointer({960.0f, 540.0f});
    Step();
    device->PressMouse(MouseButton::Left);
    device->PressMouse(MouseButton::Right);
    device->SetAxis("Mouse_Y", 0.1f);
    Step();
    // (0, 0, 5) turned by the 40 degree pitch; x 1/60 x 50 x 2 at the nearest zoom.
    const float forward = 5.0f * std::cos(glm::radians(40.0f)) / 60.0f * 50.0f * 2.0f;
    EXPECT_TRUE(Near(camera.Owner()->Position(), {0.0f, 0.0f, forward}));
    EXPECT_TRUE(camera.InMove());
    EXPECT_FALSE(camera.CheckInput());

    camera.zoomConstraints.Set(90.0f);
    const glm::vec3 before = camera.Owner()->Position();
    Step();
    EXPECT_TRUE(Near(camera.Owner()->Position() - before, {0.0f, 0.0f, forward * 0.5f}));
}

} // namespace
