// The follow cameras of the top-down editions: following the driven unit, the stick push, the
// framing by page, zoom crossings, the projection cycle; the pointer-look camera's pitch; the
// screen-centre aim point; the main camera registration.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/cameras/CameraMath.h"
#include "action/units/cameras/FPCamera.h"
#include "action/units/cameras/TopDownCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "core/types/Page.h"
#include "ui/tweens/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Qorv;
using QorvCameraTest::FakeGameManager;
using QorvCameraTest::Near;

// Drives two kinds of follow and look camera through bus messages and fake devices, then reads
// back the transforms, lens values and broadcasts. The usual path is to build a rig, Step once so
// that it starts, send messages through Reaction and Step again before measuring movement. The
// watcher subscribes while the rig is built, so it also hears what the start sends. Table tests
// build a new rig for each row, then clear the scene and Step so that no camera reaches the next
// row.
class TopDownCameraTest : public QorvCameraTest::CameraFixture {
protected:
    // Rig "Camera" > "Pitch" > "View" (the camera component); started by the next Step.
    TopDownCamera& Rig(CameraMode mode = CameraMode::Ortographic45, const std::string& name = "Camera") {
        Engine::SceneObject* rig = Object(name);
        Engine::SceneObject* pitch = Object("Pitch", rig);
        Engine::SceneObject* view = Object("View", pitch);
        view->AddComponent<Engine::Camera>();
        auto* camera = rig->AddComponent<TopDownCamera>();
        camera->InitComponents();
        // The mode is set before the first Step because the start applies it; a later change needs
        // SwitchCamera.
        camera->defaultMode = mode;
        camera->AddSubscriber(&watcher);
        return *camera;
    }

    static Engine::SceneObject* Pitch(TopDownCamera& camera) { return camera.Camera()->Owner()->Parent(); }

    // Steps until the zoom routine has ended (at most ten seconds).
    void SettleZoom(TopDownCamera& camera) {
        // The frame limit keeps a zoom that never ends from hanging the run; the caller's check on
        // the final value then fails instead.
        for (int i = 0; i < 600 && camera.Zooming(); ++i) Step();
    }

    // Within the fixture this method hides the enum of the same name, so the tests have to write
    // Qorv::Page for the type.
    void Page(TopDownCamera& camera, Qorv::Page page) { camera.Reaction(Message::SetPage, {page}); }

    // The message carries the address of the local copy, which is valid only until this call
    // returns.
    void Sticks(TopDownCamera& camera, AxisDictionary axes) { camera.Reaction(Message::Axis, {&axes}); }

    // Keeps the order of arrival, so a test can compare the whole sequence of upward (true) and
    // downward (false) crossings.
    std::vector<bool> ZoomPercents() const {
        std::vector<bool> out;
        for (const auto& r : watcher.received)
            if (r.message == Message::ZoomPercent) out.push_back(ExtensionMethods::Get<bool>(r.parameters, 0));
        return out;
    }
};

TEST_F(TopDownCameraTest, FollowsTheDrivenUnitThenTheChosenOneAndStopsWithoutATarget) {
    auto* manager = Create<FakeGameManager>("GameManager");
    auto* unit = Unit("Unit", {10.0f, 0.0f, 0.0f});
    manager->current.Reset(unit);
    TopDownCamera& camera = Rig();
    Step();
    // From the origin the glide is a straight line: a sixth of the way (1/60 s x speed 10).
    EXPECT_TRUE(Near(camera.Transform()->Position(), {10.0f / 6.0f, 0.0f, 0.0f}));
    // If each frame closes a sixth of the gap, 10 x (5/6)^121 is far below the tolerance of 0.01.
    Step(120);
    EXPECT_TRUE(Near(camera.Transform()->Position(), {10.0f, 0.0f, 0.0f}, 1e-2f));

    auto* other = Unit("Other", {0.0f, 0.0f, -20.0f});
    // The manager still names the first unit as the driven one, so arriving at the other proves
    // that the chosen unit takes precedence.
    camera.Reaction(Message::Choose, {other->Owner()});
    Step(240);
    EXPECT_TRUE(Near(camera.Transform()->Position(), {0.0f, 0.0f, -20.0f}, 1e-2f));

    camera.SetTarget(nullptr);
    // Moving the old target shows that the camera has let go of it. The driven unit at x = 10 is
    // no fallback either: the rig stays where it was.
    other->Owner()->SetPosition({50.0f, 0.0f, 0.0f});
    Step(10);
    EXPECT_TRUE(Near(camera.Transform()->Position(), {0.0f, 0.0f, -20.0f}, 1e-2f));
}

TEST_F(TopDownCameraTest, TheStickPushesTheFollowPointAheadTurnedByTheRigsYaw) {
    auto* manager = Create<FakeGameManager>("GameManager");
    manager->current.Reset(Unit("Unit", {10.0f, 0.0f, 0.0f}));
    TopDownCamera& camera = Rig(CameraMode::Ortographic45); // yaw 135
    Step();
    // Movement and look sticks add; the movement stick is normalised first.
    Sticks(camera, {{0, 3.0f}, {1, 0.0f}, {2, 0.0f}, {3, 0.0f}});
    Step();
    // Stick (3, 0) is normalised to (1, 0), and a yaw of 135 turns +x into (cos 135, -sin 135),
    // both -0.707. Times the push of 2.5 that gives c = -1.768, so the point is (8.232, 0,
    // -1.768).
    const float c = std::cos(glm::radians(135.0f)) * 2.5f;
    EXPECT_TRUE(Near(camera.Point(), {10.0f + c, 0.0f, c})) << camera.Point().x << " " << camera.Point().z;

    // Keys 0 and 1 are the movement stick, 2 and 3 the look stick. Look forward alone turns +z
    // into (sin 135, cos 135), which is (-c, c) after the push, so x becomes 11.768.
    Sticks(camera, {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}, {3, 1.0f}});
    Step();
    EXPECT_TRUE(Near(camera.Point(), {10.0f - c, 0.0f, c})) << camera.Point().x << " " << camera.Point().z;
}

// A dictionary without the movement keys reads them as 0: outside a battle that stops the push,
// in a battle the last push stays.
TEST_F(TopDownCameraTest, AReleasedStickKeepsItsPushOnlyInABattle) {
    struct Row {
        Qorv::Page page;
        bool pushKept;
    };
    for (const Row row : {Row{Qorv::Page::Battle, true}, Row{Qorv::Page::Base, false}, Row{Qorv::Page::Main, false}}) {
        SCOPED_TRACE(ToString(row.page));
        auto* manager = Create<FakeGameManager>("GameManager");
        manager->current.Reset(Unit("Unit", {0.0f, 0.0f, 0.0f}));
        // Perspective keeps its yaw at 0 on base pages. An orthographic rig would take a random
        // quarter turn there, and the push would no longer lie along +z.
        TopDownCamera& camera = Rig(CameraMode::Perspective); // yaw 0
        Step();
        Page(camera, row.page);
        Sticks(camera, {{0, 0.0f}, {1, 1.0f}});
        Step();
        EXPECT_TRUE(Near(camera.Point(), {0.0f, 0.0f, 2.5f}));
        // An empty dictionary differs from one holding zeros: the keys are missing, and this is
        // the case the battle page treats differently.
        Sticks(camera, {});
        Step();
        EXPECT_TRUE(Near(camera.Point(), row.pushKept ? glm::vec3(0.0f, 0.0f, 2.5f) : glm::vec3(0.0f)));
        world.ClearScene();
        Step();
    }
}

TEST_F(TopDownCameraTest, BasePagesLookDownAt45DegreesAtARandomQuarterTurnWhenOrthographic) {
    struct Row {
        CameraMode mode;
        Qorv::Page page;
        // The quarter turn is random, so any listed yaw passes. The 45 mode allows 45 plus
        // multiples of 90, the 90 mode the multiples themselves.
        std::vector<float> yaws;
    };
    const std::vector<Row> rows = {
        {CameraMode::Ortographic45, Qorv::Page::Base, {225.0f, 45.0f, 315.0f, 135.0f}},
        {CameraMode::Ortographic90, Qorv::Page::Main, {90.0f, 270.0f, 180.0f, 0.0f}},
        {CameraMode::Perspective, Qorv::Page::Base, {0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.mode));
        TopDownCamera& camera = Rig(row.mode);
        Step();
        // Moves the view off its place first; otherwise the check for a zero local position could
        // pass without the page having reset anything.
        camera.Camera()->Owner()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        Page(camera, row.page);
        const float yaw = UI::Angles::FromRotation(camera.Transform()->Rotation()).y;
        const bool listed = std::any_of(row.yaws.begin(), row.yaws.end(), [yaw](float y) {
            // Compares along the shorter arc, so a yaw read as 359.995 still matches 0, being
            // 0.005 degrees away.
            return std::abs(UI::Angles::DeltaAngle(y, yaw)) < 1e-2f;
        });
        EXPECT_TRUE(listed) << yaw;
        EXPECT_NEAR(CameraMath::LocalEuler(Pitch(camera)).x, 45.0f, 1e-3f);
        // Perspective is left out because its zoom writes the view's local position as camera
        // depth.
        if (row.mode != CameraMode::Perspective) {
            EXPECT_TRUE(Near(camera.Camera()->Owner()->LocalPosition(), glm::vec3(0.0f)));
        }
        EXPECT_EQ(camera.Camera()->CullingMask(), camera.mainCullingMask);
        world.ClearScene();
        Step();
    }
}

// Shop pages: 25 degrees, a lower camera, the shop culling mask and the shop zoom, which is not
// clamped: 10 + 20 x (-0.34) = 3.2 in orthographic, -30 + 12 x (-0.34) = -34.08 in perspective.
TEST_F(TopDownCameraTest, ShopPagesFrameTheUnitFromTheFrontWithTheirZoom) {
    struct Row {
        CameraMode mode;
        Qorv::Page page;
        float yaw;
        float zoomed; // orthographic size or camera depth once the zoom has run
    };
    // Shop uses the camera's own -0.34, while Equipment and Inventory use effectsZoom, set to -0.2
    // below: 10 + 20 x -0.2 = 6 and -30 + 12 x -0.2 = -32.4. Only the 45 mode faces the unit from
    // yaw 180.
    const std::vector<Row> rows = {
        {CameraMode::Ortographic45, Qorv::Page::Shop, 180.0f, 3.2f},
        {CameraMode::Ortographic90, Qorv::Page::Equipment, 0.0f, 10.0f + 20.0f * -0.2f},
        {CameraMode::Perspective, Qorv::Page::Shop, 0.0f, -34.08f},
        {CameraMode::Perspective, Qorv::Page::Inventory, 0.0f, -30.0f + 12.0f * -0.2f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.mode) + " " + ToString(row.page));
        TopDownCamera& camera = Rig(row.mode);
        camera.effectsZoom = -0.2f;
        camera.shopCullingMask = 1 << 5;
        Step();
        Page(camera, row.page);
        EXPECT_TRUE(camera.InShop());
        EXPECT_EQ(camera.Camera()->CullingMask(), 1 << 5);
        EXPECT_NEAR(CameraMath::LocalEuler(Pitch(camera)).x, 25.0f, 1e-3f);
        EXPECT_NEAR(UI::Angles::DeltaAngle(row.yaw, UI::Angles::FromRotation(camera.Transform()->Rotation()).y), 0.0f, 1e-2f);
        Engine::SceneObject* view = camera.Camera()->Owner();
        // Read before any further Step: the page sets the height at once, and in perspective the
        // zoom overwrites it as it runs.
        EXPECT_NEAR(view->LocalPosition().y, -1.3f, 1e-4f);
        SettleZoom(camera);
        if (row.mode == CameraMode::Perspective) {
            // The perspective zoom sets the whole local position: the shop height does not hold.
            EXPECT_TRUE(Near(view->LocalPosition(), {0.0f, 0.0f, row.zoomed}));
        } else {
            // The orthographic zoom changes only the lens size, so the shop height is still there
            // afterwards.
            EXPECT_NEAR(camera.Camera()->OrthographicSize(), row.zoomed, 1e-4f);
            EXPECT_NEAR(view->LocalPosition().y, -1.3f, 1e-4f);
        }
        world.ClearScene();
        Step();
    }
}

TEST_F(TopDownCameraTest, ZoomPercentIsBroadcastOnlyWhenTheFractionCrossesOneHalf) {
    struct Row {
        std::vector<float> fractions;
        std::vector<bool> heard;
    };
    // The camera starts on the lower side, so 0.3 is silent. Exactly 0.5 still counts as lower,
    // and 0.51 is the crossing. In the second row the repeated 0.8 stays on the same side and
    // sends nothing.
    const std::vector<Row> rows = {
        {{0.3f}, {}},
        {{0.8f, 0.8f, 0.3f}, {true, false}},
        {{0.5f, 0.51f}, {true}},
        {{0.9f, 0.3f, 0.2f, 0.6f}, {true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fractions.size());
        TopDownCamera& camera = Rig();
        Step();
        // Drops whatever the start broadcast, so that only crossings caused by the row are
        // counted.
        watcher.received.clear();
        // No Step between the messages: the crossing is judged and broadcast within Reaction, not
        // when the glide arrives.
        for (float f : row.fractions) camera.Reaction(Message::Zoom, {f});
        EXPECT_EQ(ZoomPercents(), row.heard);
        world.ClearScene();
        Step();
    }
}

TEST_F(TopDownCameraTest, TheZoomGlidesToTheFractionAndANewZoomReplacesTheRunningOne) {
    TopDownCamera& camera = Rig(CameraMode::Ortographic45);
    Step();
    // The start zooms before it turns orthographic: the first orthographic zoom comes with a page
    // or a zoom message.
    camera.Reaction(Message::Zoom, {0.0f});
    SettleZoom(camera);
    EXPECT_FLOAT_EQ(camera.Camera()->OrthographicSize(), 10.0f);
    camera.Reaction(Message::Zoom, {1.0f});
    // Five frames are enough to leave 10 but not to reach 30, so the next message meets a zoom
    // that is still running.
    Step(5);
    const float midway = camera.Camera()->OrthographicSize();
    EXPECT_GT(midway, 10.0f);
    EXPECT_LT(midway, 30.0f);
    camera.Reaction(Message::Zoom, {0.5f});
    SettleZoom(camera);
    // Sizes run from 10 at fraction 0 to 30 at 1, so 0.5 means 20. An old routine still pulling
    // towards 30 would spoil this exact value.
    EXPECT_FLOAT_EQ(camera.Camera()->OrthographicSize(), 20.0f);
}

TEST_F(TopDownCameraTest, SwitchCameraCyclesTheProjectionsBackToTheStart) {
    TopDownCamera& camera = Rig(CameraMode::Perspective);
    Step();
    struct Row {
        CameraMode mode;
        bool orthographic;
        float nearPlane;
    };
    // A negative near plane works only for an orthographic lens, where it also draws what lies
    // behind the camera; perspective needs a positive one. Pitch changes too: 45 when
    // orthographic, 50 in perspective.
    for (const Row row : {Row{CameraMode::Ortographic90, true, -100.0f}, Row{CameraMode::Ortographic45, true, -100.0f},
                          Row{CameraMode::Perspective, false, 0.01f}}) {
        camera.Reaction(Message::SwitchCamera, {});
        EXPECT_EQ(camera.Mode(), row.mode);
        EXPECT_EQ(camera.Camera()->Orthographic(), row.orthographic);
        EXPECT_FLOAT_EQ(camera.Camera()->NearClipPlane(), row.nearPlane);
        EXPECT_NEAR(CameraMath::LocalEuler(Pitch(camera)).x, row.orthographic ? 45.0f : 50.0f, 1e-3f);
    }
}

TEST_F(TopDownCameraTest, WithoutARigItLogsAndNeitherSubscribesNorMoves) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    // Made without the pitch and view children and without InitComponents, so its start finds no
    // rig to work with.
    auto* camera = Create<TopDownCamera>("Camera");
    Step();
    EXPECT_TRUE(log.Contains("SET transform!!!", Engine::LogLevel::Error));
    EXPECT_TRUE(input->Subscribers().empty());

    TopDownCamera& good = Rig();
    Step();
    // The list holds exactly the complete rig: it subscribed, and the bare camera has not joined
    // late.
    EXPECT_EQ(input->Subscribers(), std::vector<ISubscriber*>{&good});
    EXPECT_NE(camera, &good);
}

// Touches turn the rig in shop pages only on the upper half of the screen (800 x 400).
TEST_F(TopDownCameraTest, InAShopPageAFingerOnTheUpperHalfTurnsTheRig) {
    auto* manager = Create<FakeGameManager>("GameManager");
    manager->current.Reset(Unit("Unit", {0.0f, 0.0f, 0.0f}));
    TopDownCamera& camera = Rig(CameraMode::Perspective);
    Step();
    Page(camera, Qorv::Page::Shop);
    using Engine::Platform::TouchPhase;
    // Screen y grows upwards, so 300 of 400 lies in the upper half and 100, used below, in the
    // lower.
    device->SetTouches({{0, {400.0f, 300.0f}, TouchPhase::Began}});
    Step();
    device->SetTouches({{0, {406.0f, 300.0f}, TouchPhase::Moved}});
    Step();
    // 6 pixels x 1/60 s x 50 degrees.
    EXPECT_NEAR(camera.EulerAngles().y, 5.0f, 1e-3f);
    device->SetTouches({{0, {400.0f, 100.0f}, TouchPhase::Began}});
    Step();
    // This drag is ten times longer; if it counted, it would add 60 x 1/60 x 50 = 50 degrees and
    // the yaw would read 55.
    device->SetTouches({{0, {460.0f, 100.0f}, TouchPhase::Moved}});
    Step();
    EXPECT_NEAR(camera.EulerAngles().y, 5.0f, 1e-3f);
}

TEST_F(TopDownCameraTest, TheAimPointIsWhatTheScreenCentreMeetsWithin100Units) {
    struct Row {
        float boxDepth; // 0: no box
        glm::vec3 point;
    };
    // The box is one unit deep, so at 5 its near face is at 4.5. At 102 the face is at 101.5, past
    // the reach of 100, and a miss reports the zero point just as an empty scene does.
    for (const Row row : {Row{5.0f, {0.0f, 0.0f, 4.5f}}, Row{0.0f, glm::vec3(0.0f)}, Row{102.0f, glm::vec3(0.0f)}}) {
        SCOPED_TRACE(row.boxDepth);
        Engine::SceneObject* object = Object("Eye");
        object->AddComponent<Engine::Camera>();
        auto* camera = object->AddComponent<FPCamera>();
        camera->InitComponents();
        if (row.boxDepth > 0.0f) Box("Wall", {0.0f, 0.0f, row.boxDepth});
        Step();
        EXPECT_TRUE(Near(camera->PointFromCamera(), row.point));
        world.ClearScene();
        Step();
    }
}

TEST_F(TopDownCameraTest, ThePointerLookPitchIsHeldTo85DegreesEitherWay) {
    struct Row {
        float mouseY;
        float pitch;
    };
    // Mouse_Y works against the pitch: 6 over 60 frames gives -30, five degrees per unit. At that
    // rate 600 would go far beyond the limit, so those rows end at 85 either way.
    for (const Row row : {Row{-600.0f, 85.0f}, Row{600.0f, -85.0f}, Row{6.0f, -30.0f}}) {
        SCOPED_TRACE(row.mouseY);
        Engine::SceneObject* object = Object("Eye");
        object->AddComponent<Engine::Camera>();
        auto* camera = object->AddComponent<FPCamera>();
        camera->InitComponents();
        Step();
        EXPECT_EQ(Engine::Input::InputSystem::Of(world).CursorLock(), Engine::Input::CursorLockMode::Locked);
        // Sent once but applied on every following frame: the axis value holds until another
        // message replaces it.
        camera->Reaction(Message::Axis, {Axis::Mouse_Y, row.mouseY});
        camera->Reaction(Message::Axis, {Axis::Horizontal, 100.0f}); // not a look axis
        Step(60);
        EXPECT_NEAR(camera->LocalAngles().x, row.pitch, 1e-2f);
        // Checks the object as well as the stored angle. DeltaAngle folds a reading such as 275
        // back to -85.
        EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, CameraMath::LocalEuler(object).x), row.pitch, 1e-2f);
        EXPECT_NEAR(camera->LocalAngles().y, 0.0f, 1e-6f);
        world.ClearScene();
        Step();
    }
}

// The latest camera is the main one; one that goes removes the entry only while it is its own,
// and a scene load takes its cameras along, so battles do not pile them up.
TEST_F(TopDownCameraTest, TheMainCameraEntryIsTheLatestAndOnlyItsOwnerRemovesIt) {
    TopDownCamera& first = Rig(CameraMode::Perspective, "First");
    TopDownCamera& second = Rig(CameraMode::Perspective, "Second");
    Step();
    // Looks the entry up anew at every call, since the registration changes between the checks.
    auto main = [] { return ExtensionsBase::Instance<IMainCamera>(StaticType::MainCamera); };
    EXPECT_EQ(main(), &second);
    // The older camera goes while the entry belongs to the second one, so its removal must leave
    // that entry alone.
    world.Destroy(first.Owner());
    Step();
    EXPECT_EQ(main(), &second);
    TopDownCamera& third = Rig(CameraMode::Perspective, "Third");
    Step();
    EXPECT_EQ(main(), &third);
    world.ClearScene();
    // Checked without a Step: clearing the scene empties the entry at once, although two cameras
    // were still alive.
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::MainCamera), nullptr);
}

// The level object that camera-relative movement turns by: the last started top-down rig's yaw and
// roll, without its pitch, made once.
TEST_F(TopDownCameraTest, TheCameraRootTakesTheRigsYawWithoutItsPitchOnce) {
    TopDownCamera& camera = Rig(CameraMode::Ortographic45);
    Step();
    // The mode already gives the yaw of 135; the pitch of 30 is added to the rig itself so that
    // there is something for the root to leave out.
    CameraMath::SetEuler(camera.Transform(), {30.0f, 135.0f, 0.0f});
    Engine::SceneObject* root = CameraBehaviour::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Camera Root");
    const glm::vec3 angles = UI::Angles::FromRotation(root->Rotation());
    EXPECT_NEAR(UI::Angles::DeltaAngle(0.0f, angles.x), 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 135.0f, 1e-3f);
    EXPECT_EQ(CameraBehaviour::Root(), root);
}

} // namespace
