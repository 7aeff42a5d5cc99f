// The camera switch service: the cycle over registered cameras, its registrations, when it shows
// and hides, the slot cameras; the menu camera of the base screens.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/cameras/CameraInBase.h"
#include "action/units/cameras/CameraMath.h"
#include "action/units/cameras/CameraSwitcher.h"
#include "action/units/cameras/FirstPersonCamera.h"
#include "action/units/cameras/SimpleCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "core/types/Page.h"
#include "ui/tweens/Angles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qorv;
using QorvCameraTest::RecordingCamera;

class CameraSwitcherTest : public QorvCameraTest::CameraFixture {
protected:
    // Steps one frame so that the service has started before a test adds its cameras. A test that
    // needs objects or fields in place before that start creates the switcher itself.
    CameraSwitcher& Switcher() {
        auto* switcher = Create<CameraSwitcher>("Switcher");
        Step();
        return *switcher;
    }

    // Only makes the camera: its RegisterInSwitcher does nothing, so each test must pass it to
    // AddCamera.
    RecordingCamera* Camera(const std::string& name, bool main = false) {
        auto* camera = Create<RecordingCamera>(name);
        camera->main = main;
        return camera;
    }

    // Hands the message straight to the switcher, with no input device or bus between, so it
    // arrives even while the switcher's object is inactive.
    static void Press(CameraSwitcher& switcher) {
        switcher.Reaction(Message::Button, {ButtonKey::SwitchCamera, ButtonMode::Down});
    }
};

TEST_F(CameraSwitcherTest, TheCameraButtonCyclesThroughTheCamerasAndWrapsBothWays) {
    CameraSwitcher& switcher = Switcher();
    std::vector<RecordingCamera*> cameras{Camera("A", true), Camera("B"), Camera("C")};
    for (RecordingCamera* c : cameras) switcher.AddCamera(c);
    // Both positions index the cameras vector, which matches the order of registration.
    struct Row {
        int from; // -1: no current camera
        int direction;
        int to;
    };
    // With three cameras, 2 + 1 wraps to 0 and 0 - 1 wraps to 2, while 0 + 1 is a plain step. With
    // no current camera the position is -1, so one step forward lands on 0.
    for (const Row row : {Row{2, 1, 0}, Row{0, -1, 2}, Row{0, 1, 1}, Row{-1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << row.from << " " << row.direction);
        if (row.from < 0) switcher.SwitchCameras(nullptr);
        else switcher.SwitchCameras(row.from);
        // Putting the switcher into its starting position may itself turn cameras on and off;
        // clearing leaves just the calls of the step under test.
        for (RecordingCamera* c : cameras) c->activations.clear();
        // Forward steps go through the button, which checks that it means +1; backward steps have
        // no button here and call NextCamera.
        if (row.direction == 1) Press(switcher);
        else switcher.NextCamera(row.direction);
        EXPECT_EQ(switcher.CurrentCamera(), cameras[static_cast<size_t>(row.to)]);
        EXPECT_EQ(cameras[static_cast<size_t>(row.to)]->activations, std::vector<bool>{true});
        // The row that starts with no current camera has nothing to turn off.
        if (row.from >= 0) {
            EXPECT_EQ(cameras[static_cast<size_t>(row.from)]->activations, std::vector<bool>{false});
        }
    }
    EXPECT_TRUE(log.Contains("Camera current: [-1] NULL", Engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Camera next: [0] A", Engine::LogLevel::Info));
}

TEST_F(CameraSwitcherTest, ACameraIsRegisteredOnceAndTheLatestMainOneIsCurrentAndMain) {
    CameraSwitcher& switcher = Switcher();
    RecordingCamera* first = Camera("First", true);
    RecordingCamera* slot = Camera("Slot");
    RecordingCamera* second = Camera("Second", true);
    switcher.AddCamera(first);
    switcher.AddCamera(first);
    switcher.AddCamera(slot);
    // The second AddCamera of the same camera must not give it another place in the cycle.
    EXPECT_EQ(switcher.Cameras(), (std::vector<ICamera*>{first, slot}));
    EXPECT_EQ(switcher.MainCamera(), first);
    switcher.AddCamera(second);
    EXPECT_EQ(switcher.CurrentCamera(), second);
    EXPECT_EQ(switcher.MainCamera(), second);
    switcher.RemoveCamera(second);
    // Removing the current main camera leaves both roles empty: the earlier main camera is still
    // listed but isn't promoted.
    EXPECT_EQ(switcher.CurrentCamera(), nullptr);
    EXPECT_EQ(switcher.MainCamera(), nullptr);
    // RecordingCamera doesn't unregister itself, so the switcher must drop a destroyed camera
    // without a call to RemoveCamera.
    world.DestroyImmediate(slot->Owner());
    EXPECT_EQ(switcher.Cameras(), std::vector<ICamera*>{first});
}

// Hidden after a level load and on Respawn, shown on a death; hidden it ignores the button, and
// hiding it turns the main camera back on.
TEST_F(CameraSwitcherTest, ItShowsOnDeathHidesOnLevelLoadAndRespawnAndHidingGoesBackToTheMainCamera) {
    CameraSwitcher& switcher = Switcher();
    RecordingCamera* main = Camera("Main", true);
    RecordingCamera* slot = Camera("Slot");
    switcher.AddCamera(main);
    switcher.AddCamera(slot);
    switcher.Reaction(Message::LevelLoaded, {});
    EXPECT_FALSE(switcher.Owner()->ActiveSelf());
    Press(switcher);
    // The main camera became current when it was added, so an unchanged current camera shows that
    // the press was ignored.
    EXPECT_EQ(switcher.CurrentCamera(), main);

    // This message reaches an inactive switcher and has to wake it, after which the button works
    // again.
    switcher.Reaction(Message::Destroy, {});
    EXPECT_TRUE(switcher.Owner()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Switcher enable!", Engine::LogLevel::Info));
    Press(switcher);
    EXPECT_EQ(switcher.CurrentCamera(), slot);
    // Cleared so that the checks after Respawn see one switch off for the slot and one switch on
    // for the main camera, with nothing left from the press.
    main->activations.clear();
    slot->activations.clear();

    switcher.Reaction(Message::Respawn, {});
    EXPECT_FALSE(switcher.Owner()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Switcher disable!", Engine::LogLevel::Info));
    EXPECT_EQ(switcher.CurrentCamera(), main);
    EXPECT_EQ(slot->activations, std::vector<bool>{false});
    EXPECT_EQ(main->activations, std::vector<bool>{true});
}

TEST_F(CameraSwitcherTest, TaggedSlotsGetAnOffCameraOnceAndTheShooterCameraJoinsAsMain) {
    Engine::SceneObject* slot = Object("Balcony");
    slot->SetTag("CameraSlot");
    Engine::SceneObject* hidden = Object("Cellar");
    hidden->SetTag("CameraSlot");
    // An inactive slot is passed over at the start and gets its camera only at a later scan, once
    // it is active.
    hidden->SetActive(false);
    auto* eye = Object("Eye")->AddComponent<FirstPersonCamera>();
    eye->camera.Reset(eye->Owner()->AddComponent<Engine::Camera>());
    auto* switcher = Create<CameraSwitcher>("Switcher");
    // Must be set before the frame below, because the slot cameras are made during it and take
    // this mask.
    switcher->cullingMask = 1 << 4;
    Step();
    auto* simple = slot->GetComponent<SimpleCamera>();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(hidden->GetComponent<SimpleCamera>(), nullptr);
    // A slot camera starts switched off, so it doesn't draw over the main one until the cycle
    // reaches it.
    EXPECT_FALSE(simple->Camera()->Enabled());
    EXPECT_EQ(simple->Camera()->CullingMask(), 1 << 4);
    EXPECT_EQ(switcher->MainCamera(), eye);
    Step(); // the slot camera's own start registers it again: still once
    EXPECT_EQ(switcher->Cameras(), (std::vector<ICamera*>{eye, simple}));

    hidden->SetActive(true);
    // A level load scans the slots again: the newly active one gets its camera, while the first
    // keeps the single one it has.
    switcher->Reaction(Message::LevelLoaded, {});
    EXPECT_NE(hidden->GetComponent<SimpleCamera>(), nullptr);
    EXPECT_EQ(slot->GetComponents<SimpleCamera>().size(), 1u);
    // The level load has also hidden the switcher, so it is shown again before cycling. The
    // shooter camera is current at position 0, and one step reaches the first slot's camera at 1.
    switcher->Owner()->SetActive(true);
    switcher->NextCamera(1);
    EXPECT_TRUE(simple->Camera()->Enabled());
    EXPECT_FALSE(eye->Camera()->Enabled());
    world.Destroy(slot);
    // Destroy takes effect with the frame. Of three cameras, the shooter's and the second slot's
    // remain.
    Step();
    EXPECT_EQ(switcher->Cameras().size(), 2u);
}

class CameraInBaseTest : public QorvCameraTest::CameraFixture {
protected:
    CameraInBase& Menu(bool main = true) {
        // Made inactive, so that its fields are set before its creation hook runs.
        Engine::SceneObject* object = Object("MenuCamera");
        object->SetActive(false);
        Object("Lens", object)->AddComponent<Engine::Camera>();
        auto* camera = object->AddComponent<CameraInBase>();
        camera->mainCamera = main;
        camera->rotationSpeed = 6.0f;
        // Starts at 60 and may grow to 70, the limits that the wheel test runs into.
        camera->zoom = Clamper(30.0f, 60.0f, 70.0f);
        camera->enablePages = {Page::Base, Page::Shop, Page::Equipment};
        object->SetActive(true);
        return *camera;
    }
    // The helper has the name of the enum, so its parameter is spelled Qorv::Page. Page::Shop
    // still works inside the class, since a name before :: is looked up without regard to
    // functions.
    static void Page(CameraInBase& camera, Qorv::Page page) { camera.Reaction(Message::SetPage, {page}); }
};

TEST_F(CameraInBaseTest, ShopPagesStopTheIdleTurnAndTheBasePageBringsBackTheSavedSpeed) {
    CameraInBase& camera = Menu();
    Step();
    struct Row {
        Qorv::Page page;
        float speed;
        bool shown;
    };
    // Two stopping pages in a row check that the second doesn't save the already zeroed speed over
    // 6. Battle isn't among the enabled pages, so it hides the camera and leaves the speed alone;
    // the next page must then reach the hidden camera and show it again.
    const std::vector<Row> rows = {{Page::Shop, 0.0f, true},      {Page::Equipment, 0.0f, true},
                                   {Page::Base, 6.0f, true},      {Page::Battle, 6.0f, false},
                                   {Page::Equipment, 0.0f, true}, {Page::Base, 6.0f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.page));
        Page(camera, row.page);
        EXPECT_FLOAT_EQ(camera.rotationSpeed, row.speed);
        EXPECT_EQ(camera.Owner()->ActiveSelf(), row.shown);
    }
    // 6 degrees a second about its own up axis.
    const float yaw = CameraMath::LocalEuler(camera.Owner()).y;
    // Sixty frames at 1/60 s make one second, hence 6 degrees. DeltaAngle compares the two yaws
    // correctly even if the turn crosses the 0/360 border.
    Step(60);
    EXPECT_NEAR(UI::Angles::DeltaAngle(yaw, CameraMath::LocalEuler(camera.Owner()).y), 6.0f, 1e-2f);
}

TEST_F(CameraInBaseTest, TheWheelZoomsWithinItsRangeAndDragTurnsUnlessChasing) {
    CameraInBase& camera = Menu();
    // The idle turn is off, so any change of yaw below comes from the drag.
    camera.rotationSpeed = 0.0f;
    Step();
    device->SetAxis("Mouse_Scroll", 30.0f); // 30 x 1/60 x 3 = 1.5 a frame
    // Two frames add 3 to the starting 60, giving 63. Twenty more would reach 93, so the next
    // check sees the upper limit of 70.
    Step(2);
    EXPECT_NEAR(camera.Camera()->FieldOfView(), 63.0f, 1e-3f);
    Step(20);
    EXPECT_FLOAT_EQ(camera.Camera()->FieldOfView(), 70.0f);
    device->SetAxis("Mouse_Scroll", 0.0f);

    device->SetAxis("Mouse_X", 0.3f);
    Step(10); // no button held: no turn
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.Owner()).y), 0.0f, 1e-3f);
    device->PressMouse(Engine::Input::MouseButton::Left);
    Step(10); // 0.3 x 100 degrees a second
    // 30 degrees a second over 10/60 s is 5 degrees.
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.Owner()).y), 5.0f, 1e-2f);
    // The button stays held and the axis stays at 0.3, so only the chase can be what keeps the yaw
    // at 5 degrees.
    camera.chase = true;
    camera.zoom.current = 40.0f;
    Step(10);
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(camera.Owner()).y), 5.0f, 1e-2f);
    EXPECT_FLOAT_EQ(camera.Camera()->FieldOfView(), 40.0f); // still applied while chasing
}

TEST_F(CameraInBaseTest, OnlyAMainMenuCameraRegistersAndJoinsTheSwitcher) {
    auto* switcher = Create<CameraSwitcher>("Switcher");
    // The side camera comes first and alone, so the empty service slot and the empty list can be
    // put down to its main flag being off.
    CameraInBase& side = Menu(false);
    Step();
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::MainCamera), nullptr);
    EXPECT_TRUE(switcher->Cameras().empty());
    CameraInBase& main = Menu(true);
    Step();
    EXPECT_EQ(ExtensionsBase::Instance<IMainCamera>(StaticType::MainCamera), &main);
    EXPECT_EQ(switcher->MainCamera(), &main);
    // The side camera never held the main camera key, so its end must not clear the entry of the
    // one that does.
    world.Destroy(side.Owner());
    Step();
    EXPECT_EQ(ExtensionsBase::Instance<IMainCamera>(StaticType::MainCamera), &main);
    world.Destroy(main.Owner());
    Step();
    // The main camera must give up both the service key and its place in the switcher when it is
    // destroyed, or each would keep a dead camera.
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::MainCamera), nullptr);
    EXPECT_TRUE(switcher->Cameras().empty());
}

} // namespace
