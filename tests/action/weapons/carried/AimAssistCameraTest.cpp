// The eye camera's aim assist: a target 12 units ahead and 3 degrees to the side is locked; while
// zoomed and the look axes rest, the body turns onto it and the look angles follow; unzoomed, or
// with look input, the axes alone turn the view.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/CameraMath.h"
#include "action/units/cameras/FirstPersonCamera.h"
#include "action/weapons/aiming/AimMath.h"
#include "action/weapons/aiming/AimingTarget.h"
#include "action/weapons/aiming/AimingTargetsContainer.h"
#include "core/bus/MessageParameters.h"
#include "ui/tweens/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Qorv;
using QorvCameraTest::FakeEffecter;

class AimAssistCameraTest : public QorvCameraTest::CameraFixture {
protected:
    AimAssistCameraTest() { Create<AimingTargetsContainer>("Targets"); }

    // Body > Eye (1.6 up, zoom effecter) > RayStart; a target 12 ahead, 3 degrees to the right.
    FirstPersonCamera& Eye(bool zoomed) {
        Engine::SceneObject* body = Object("Body");
        Engine::SceneObject* eye = Object("Eye", body, {0.0f, 1.6f, 0.0f});
        auto* camera = eye->AddComponent<FirstPersonCamera>();
        camera->camera.Reset(eye->AddComponent<Engine::Camera>());
        camera->rotationObject.Reset(body);
        camera->normalPosition.Reset(Object("Normal", body, {0.0f, 1.6f, 0.0f}));
        camera->cameraTransform.Reset(Object("RayStart", eye, {0.0f, 0.0f, 0.4f}));
        eye->AddComponent<FakeEffecter>()->zoomed = zoomed;
        const float side = 12.0f * std::tan(glm::radians(3.0f));
        target = Object("Enemy", nullptr, {side, 1.6f, 12.0f});
        target->AddComponent<AimingTarget>();
        return *camera;
    }

    // Degrees between the view's facing and the target.
    float OffCentre(const FirstPersonCamera& camera) const {
        const Engine::SceneObject* eye = camera.Owner();
        return AimMath::Angle(AimMath::Forward(eye->Rotation()), target->Position() - eye->Position());
    }

    static void Look(FirstPersonCamera& camera, float x) {
        AxisDictionary axes{{2, x}, {3, 0.0f}};
        camera.Reaction(Message::Axis, {&axes});
    }

    Engine::SceneObject* target = nullptr;
};

TEST_F(AimAssistCameraTest, ZoomedAndStillTheBodyTurnsOntoTheLockedTarget) {
    FirstPersonCamera& camera = Eye(true);
    Step(40);
    ASSERT_TRUE(camera.autoAimer.Active());
    EXPECT_LT(OffCentre(camera), 0.5f);
    const float bodyYaw = CameraMath::LocalEuler(camera.rotationObject.Get()).y;
    EXPECT_GT(bodyYaw, 2.5f);
    EXPECT_LT(bodyYaw, 3.01f);
    // The look angles follow the assist, so the axes go on from where it left the view.
    EXPECT_NEAR(UI::Angles::DeltaAngle(camera.CurrentEulerAngles().y, bodyYaw), 0.0f, 1e-3f);
    EXPECT_NEAR(camera.CurrentEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(AimAssistCameraTest, UnzoomedOrWithLookInputTheAxesAloneTurnTheView) {
    struct Row {
        bool zoomed;
        float lookX;
        float yaw; // after 10 frames
    };
    // Zoomed at half the zoom range: 55 degrees a second; unzoomed 100.
    for (const Row& row : {Row{false, 0.0f, 0.0f}, Row{true, 0.5f, 0.5f * 55.0f * 10.0f / 60.0f},
                           Row{false, 0.5f, 0.5f * 100.0f * 10.0f / 60.0f}}) {
        SCOPED_TRACE(testing::Message() << row.zoomed << " " << row.lookX);
        FirstPersonCamera& camera = Eye(row.zoomed);
        Look(camera, row.lookX);
        Step(10);
        EXPECT_TRUE(camera.autoAimer.Active()) << "the lock is found either way";
        EXPECT_NEAR(camera.CurrentEulerAngles().y, row.yaw, 0.05f);
        EXPECT_NEAR(UI::Angles::DeltaAngle(row.yaw, CameraMath::LocalEuler(camera.rotationObject.Get()).y), 0.0f,
                    0.05f);
        world.ClearScene();
        Step();
    }
}

} // namespace
