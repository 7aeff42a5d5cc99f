// The shooter's eye camera and follow rig: look sensitivity by zoom and option, pitch limits,
// recoil, eye markers, the zoom button, the aiming ray of every physics step, following the
// announced unit and turning the joints.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/ActionLayers.h"
#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/CameraMath.h"
#include "action/units/cameras/FirstPersonCamera.h"
#include "action/units/cameras/ThirdPersonCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "ui/tweens/Angles.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace Qorv;
using QorvCameraTest::FakeEffecter;
using QorvCameraTest::FakeOptions;
using QorvCameraTest::Near;

class ShooterCamerasTest : public QorvCameraTest::CameraFixture {
protected:
    // Body > Eye (the camera, 1.6 up) > RayStart (0.4 ahead); the eye markers under the body; a
    // hands camera whose second child is the hands root.
    FirstPersonCamera& Eye() {
        Engine::SceneObject* body = Object("Body");
        Engine::SceneObject* eye = Object("Eye", body, {0.0f, 1.6f, 0.0f});
        Engine::SceneObject* start = Object("RayStart", eye, {0.0f, 0.0f, 0.4f});
        Engine::SceneObject* hands = Object("Hands");
        Object("Light", hands);
        Object("HandsRoot", hands, {0.0f, -0.2f, 0.3f});
        auto* camera = eye->AddComponent<FirstPersonCamera>();
        camera->camera.Reset(eye->AddComponent<Engine::Camera>());
        camera->rotationObject.Reset(body);
        camera->normalPosition.Reset(Object("Normal", body, {0.0f, 1.6f, 0.0f}));
        camera->crouchPosition.Reset(Object("Crouch", body, {0.0f, 1.0f, 0.0f}));
        camera->deathPosition.Reset(Object("Death", body, {0.0f, 0.3f, 0.0f}));
        camera->cameraTransform.Reset(start);
        camera->handsCamera.Reset(hands->AddComponent<Engine::Camera>());
        camera->mask = 1; // "Default"
        camera->AddSubscriber(&watcher);
        return *camera;
    }

    // Rig > YJoint > XJoint > View (the camera) > RayStart (0.4 ahead).
    ThirdPersonCamera& Rig() {
        Engine::SceneObject* rig = Object("Rig");
        Engine::SceneObject* y = Object("YJoint", rig);
        Engine::SceneObject* x = Object("XJoint", y);
        Engine::SceneObject* view = Object("View", x, {0.0f, 1.0f, -3.0f});
        Engine::SceneObject* start = Object("RayStart", view, {0.0f, 0.0f, 0.4f});
        auto* camera = rig->AddComponent<ThirdPersonCamera>();
        camera->transform.Reset(rig);
        camera->xJoint.Reset(x);
        camera->yJoint.Reset(y);
        camera->camera.Reset(view->AddComponent<Engine::Camera>());
        camera->cameraTransform.Reset(start);
        camera->mask = 1;
        camera->AddSubscriber(&watcher);
        return *camera;
    }

    static void Look(ISubscriber& camera, float x, float y) {
        AxisDictionary axes{{2, x}, {3, y}};
        camera.Reaction(Message::Axis, {&axes});
    }

    size_t Aimings() const { return watcher.Count(Message::Aiming); }
};

TEST_F(ShooterCamerasTest, TheLookSpeedFollowsTheZoomAndTheMouseSensitivityOption) {
    struct Row {
        std::optional<bool> zoomed; // no effecter when unset
        std::optional<float> option; // no options service when unset
        glm::vec2 expected;
    };
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, {100.0f, 50.0f}},
        {std::nullopt, 50.0f, {50.0f, 25.0f}},
        {false, std::nullopt, {100.0f, 50.0f}},
        {true, std::nullopt, {55.0f, 27.5f}}, // half zoom: 10 + 0.5 x 90, 5 + 0.5 x 45
        {true, 50.0f, {27.5f, 13.75f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.zoomed.value_or(false) << " " << row.option.value_or(-1.0f));
        FirstPersonCamera& camera = Eye();
        if (row.zoomed) camera.Owner()->AddComponent<FakeEffecter>()->zoomed = *row.zoomed; // fov at 50 %
        FakeOptions* options = row.option ? Create<FakeOptions>("Options") : nullptr;
        if (options) options->mouseSensitivity = *row.option;
        const glm::vec2 got = camera.Sencitivity();
        EXPECT_NEAR(got.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, row.expected.y, 1e-4f);
        // Services survive scene loads.
        if (options) world.DestroyImmediate(options->Owner());
        world.ClearScene();
        Step();
    }
}

// The pitch stays within 85 degrees; the recoil raises the view and pushes the hands back by a
// sixtieth of its value; a second kick while one runs folds the running value into the pitch.
TEST_F(ShooterCamerasTest, PitchIsHeldTo85AndTheRecoilRaisesTheViewAndPushesTheHandsBack) {
    FirstPersonCamera& camera = Eye();
    Step();
    Look(camera, 0.0f, -1000.0f);
    Step(30);
    EXPECT_FLOAT_EQ(camera.CurrentEulerAngles().x, 85.0f);
    Look(camera, 90.0f, 0.0f); // 100 degrees a second of yaw on the body
    Step(3);
    Look(camera, 0.0f, 0.0f);

    // A rise of 3 in one frame, so the kick shows at 3 in the step after it starts.
    camera.recoil.speed = 180.0f;
    camera.Reaction(Message::Recoil, {3.0f});
    EXPECT_TRUE(log.Contains("Recoil!", Engine::LogLevel::Info));
    Step(2); // the kick starts 0.02 s later
    ASSERT_NEAR(camera.recoil.Value(), 3.0f, 1e-4f);
    Engine::SceneObject* hands = camera.handsCamera->Owner()->Child(1);
    const float yaw = camera.CurrentEulerAngles().y;
    Step();
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.Owner()).x), 82.0f, 1e-3f);
    EXPECT_NEAR(UI::Angles::DeltaAngle(yaw, CameraMath::LocalEuler(camera.rotationObject.Get()).y), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(hands->LocalPosition(), {0.0f, -0.2f, 0.3f - 0.05f}, 1e-5f));

    const float running = camera.recoil.Value();
    ASSERT_GT(running, 0.0f);
    camera.Reaction(Message::Recoil, {3.0f});
    EXPECT_NEAR(camera.CurrentEulerAngles().x, 85.0f - running, 1e-4f);
    Step(120);
    EXPECT_FLOAT_EQ(camera.recoil.Value(), 0.0f);
    EXPECT_TRUE(Near(hands->LocalPosition(), {0.0f, -0.2f, 0.3f}, 1e-5f));
}

TEST_F(ShooterCamerasTest, TheEyeGlidesToTheMarkerOfDeathCrouchAndRespawn) {
    FirstPersonCamera& camera = Eye();
    Step();
    struct Row {
        Message message;
        bool crouch;
        const char* marker;
        bool handsShown;
    };
    for (const Row row : {Row{Message::Crouch, true, "Crouch", true}, Row{Message::Crouch, false, "Normal", true},
                          Row{Message::Destroy, false, "Death", false}, Row{Message::Respawn, false, "Normal", true}}) {
        SCOPED_TRACE(row.marker);
        if (row.message == Message::Crouch) camera.Reaction(row.message, {row.crouch});
        else camera.Reaction(row.message, {});
        EXPECT_EQ(camera.CurrentPosition()->Name(), row.marker);
        EXPECT_EQ(camera.handsCamera->Owner()->ActiveSelf(), row.handsShown);
        Step(240);
        EXPECT_TRUE(Near(camera.Owner()->Position(), camera.CurrentPosition()->Position(), 1e-3f));
    }
}

// The zoom button asks the UI service to zoom in unless the effecter says zoomed; zooming in hides
// the hands (an empty culling mask), zooming out shows them (the local player's layer).
TEST_F(ShooterCamerasTest, TheZoomButtonTogglesByTheEffecterAndHidesTheHandsWhenZoomingIn) {
    struct Row {
        std::optional<bool> zoomed;
        bool announced;
        int32_t handsMask;
    };
    const int32_t localPlayer = 1 << NameToLayer("LocalPlayer");
    for (const Row row : {Row{std::nullopt, true, 0}, Row{false, true, 0}, Row{true, false, localPlayer}}) {
        SCOPED_TRACE(row.zoomed.value_or(false));
        auto* ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        ui->Owner()->SetSurvivesSceneLoad(false);
        QorvTest::BusWatcher uiWatcher;
        ui->AddSubscriber(&uiWatcher);
        FirstPersonCamera& camera = Eye();
        camera.handsCamera->SetCullingMask(-1);
        if (row.zoomed) camera.Owner()->AddComponent<FakeEffecter>()->zoomed = *row.zoomed;
        Step();
        camera.Reaction(Message::Button, {ButtonKey::Fire1, ButtonMode::Down});
        camera.Reaction(Message::Button, {ButtonKey::Fire2, ButtonMode::Up});
        EXPECT_EQ(uiWatcher.Count(Message::Zoom), 0u);
        camera.Reaction(Message::Button, {ButtonKey::Fire2, ButtonMode::Down});
        ASSERT_EQ(uiWatcher.Count(Message::Zoom), 1u);
        EXPECT_EQ(ExtensionMethods::Get<bool>(uiWatcher.received.back().parameters, 0), row.announced);
        EXPECT_EQ(camera.handsCamera->CullingMask(), row.handsMask);
        world.ClearScene();
        Step();
    }
}

// Both shooter cameras cast from their ray start, pulled back by its local depth x 1.25, every
// physics step, and broadcast the end point (the hit, or 500 units on) with the ray.
TEST_F(ShooterCamerasTest, EveryPhysicsStepCastsTheAimingRayAndBroadcastsItsPoint) {
    const std::vector<std::pair<const char*, std::function<ISender&()>>> kinds = {
        {"first person", [this]() -> ISender& { return Eye(); }},
        {"third person", [this]() -> ISender& { return Rig(); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        ISender& camera = make();
        auto* main = dynamic_cast<IMainCamera*>(&camera);
        Step();
        Engine::SceneObject* rayStart = nullptr;
        for (Engine::SceneObject* root : world.Roots())
            if (Engine::SceneObject* found = root->Find("Eye/RayStart")) rayStart = found;
            else if (Engine::SceneObject* other = root->Find("YJoint/XJoint/View/RayStart")) rayStart = other;
        ASSERT_NE(rayStart, nullptr);
        const glm::vec3 forward = CameraMath::Forward(rayStart);
        const glm::vec3 origin = rayStart->Position() - forward * 0.5f;

        const long steps = Engine::PhysicsWorld::Of(world).StepCount();
        watcher.received.clear();
        Step(10);
        EXPECT_EQ(static_cast<long>(Aimings()), Engine::PhysicsWorld::Of(world).StepCount() - steps);
        ASSERT_GT(Aimings(), 0u);
        const auto& last = watcher.received.back().parameters;
        const Engine::Ray ray = ExtensionMethods::Get<Engine::Ray>(last, 0);
        EXPECT_TRUE(Near(ray.origin, origin, 1e-4f));
        EXPECT_TRUE(Near(ray.direction, forward, 1e-5f));
        EXPECT_TRUE(Near(ExtensionMethods::Get<glm::vec3>(last, 0), origin + forward * 500.0f, 1e-2f));
        EXPECT_TRUE(Near(main->PointFromCamera(), origin + forward * 500.0f, 1e-2f));

        // A wall ahead on a layer of the mask; one on another layer is looked through.
        Engine::SceneObject* glass = Box("Glass", origin + forward * 5.0f, glm::vec3(4.0f, 4.0f, 0.2f));
        glass->SetLayer(3);
        Box("Wall", origin + forward * 20.0f, glm::vec3(4.0f, 4.0f, 0.2f));
        Step(3);
        EXPECT_TRUE(Near(main->PointFromCamera(), origin + forward * 19.9f, 1e-3f));
        world.ClearScene();
        Step();
        watcher.received.clear();
    }
}

TEST_F(ShooterCamerasTest, TheFollowRigStandsOnTheUnitsCameraPointAndTurnsItsJointsEachFrame) {
    ThirdPersonCamera& camera = Rig();
    Step();
    Engine::SceneObject* unit = Object("Unit", nullptr, {5.0f, 0.0f, 5.0f});
    Engine::SceneObject* body = Object("Body", unit);
    Engine::SceneObject* point = Object("CameraPoint", body, {0.0f, 1.8f, 0.0f});
    camera.Reaction(Message::ZindleChase, {unit});
    Step();
    EXPECT_TRUE(Near(camera.Transform()->Position(), point->Position()));
    unit->SetPosition({-3.0f, 0.0f, 2.0f});
    Step();
    EXPECT_TRUE(Near(camera.Transform()->Position(), {-3.0f, 1.8f, 2.0f})); // no smoothing

    Engine::SceneObject* bare = Object("Bare", nullptr, {1.0f, 2.0f, 3.0f});
    camera.Reaction(Message::ZindleChase, {bare});
    Step();
    EXPECT_TRUE(Near(camera.Transform()->Position(), {1.0f, 2.0f, 3.0f}));

    // Degrees a frame, not scaled by time; Mouse_Y turns the pitch the other way.
    camera.Reaction(Message::Axis, {Axis::Mouse_Y, 2.0f});
    camera.Reaction(Message::Axis, {Axis::Mouse_X, 3.0f});
    camera.Reaction(Message::Axis, {Axis::Vertical, 50.0f});
    Step(10);
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.xJoint.Get()).x), -20.0f, 1e-3f);
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.yJoint.Get()).y), 30.0f, 1e-3f);

    EXPECT_EQ(camera.Name(), "[ThirdPersonCamera] Rig");
    camera.Activate(false);
    EXPECT_FALSE(camera.Camera()->Owner()->ActiveSelf());
    camera.Activate(true);
    EXPECT_TRUE(camera.Camera()->Owner()->ActiveSelf());
}

} // namespace
