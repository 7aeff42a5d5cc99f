// A unit on a small test level, driven headless through the scripted input device: it spawns,
// walks across the floor, jumps, turns and aims through the main camera's ray, and the follow
// camera of the top-down rig keeps up with it. Frames of 1/50 s (one physics step each).

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/ControllerDoubles.h"
#include "tests/action/units/cameras/CameraFixture.h"
#include "tests/core/CoreFixture.h"

#include "action/units/InputController.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/cameras/TopDownCamera.h"
#include "action/units/controllers/FPController.h"
#include "core/types/ButtonKey.h"
#include "core/bus/MessageParameters.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

class UnitScenarioTest : public QorvTest::CoreFixture {
protected:
    static constexpr double StepTime = 1.0 / 50.0;

    UnitScenarioTest() {
        Engine::UI::Screen::Headless().SetSize(800, 600);
        Engine::Input::InputSystem::Of(world).SetDevice(device);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(StepTime);
    }

    // The level: a floor 20 x 20 whose top is at y = 0, a wall along its north edge and one along
    // its east edge, each 4 high.
    void Level() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("NorthWall", {0, 2, 10.5f}, {20, 4, 1});
        Box("EastWall", {10.5f, 2, 0}, {1, 4, 20});
    }

    void Box(const std::string& name, glm::vec3 at, glm::vec3 size) {
        Engine::SceneObject* o = world.CreateObject(name);
        o->SetLocalPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

    // The services a battle has: the scene service in battle, the input service (axes once a frame
    // as a dictionary, the jump button) and the main camera over a plain engine camera.
    void Services() {
        Create<QorvActionTest::BattleScenes>("Scenes");
        input = Create<InputController>("Input");
        input->debug = false;
        input->axisAsDictionary = true;
        input->buttonsEnums = {ButtonKey::Jump};
        input->axisesEnums = {Qorv::Axis::Horizontal, Qorv::Axis::Vertical};
        input->AddSubscriber(&heard);
        mainCamera = Create<ViewCamera>("MainCamera");
    }

    // The player's soldier at the south end, its view (with the camera) at eye height.
    FPController* Spawn() {
        Engine::SceneObject* unit = world.CreateObject("Soldier");
        unit->SetLocalPosition({0, 0.05f, -8});
        unit->AddComponent<SingleNetPlayer>();
        GiveSpeed(unit, 1.0f, 4.2f, 6.0f);
        auto* mover = unit->AddComponent<Engine::CharacterController>();
        mover->SetCenter({0, 1, 0});
        Engine::SceneObject* view = world.CreateObject("View", unit);
        view->SetLocalPosition({0, 1.6f, 0});
        mainCamera->camera.Reset(view->AddComponent<Engine::Camera>());
        auto* soldier = unit->AddComponent<FPController>();
        soldier->jump = 5.0f;
        soldier->character.Reset(mover);
        soldier->direction.Reset(view);
        soldier->SetIsMine(true);
        return soldier;
    }

    // The last point the input service sent as the aim.
    glm::vec3 LastAim() const {
        for (auto r = heard.received.rbegin(); r != heard.received.rend(); ++r)
            if (r->message == Message::Aiming) return ExtensionMethods::Get<glm::vec3>(r->parameters, 0);
        return glm::vec3(-999.0f);
    }

    std::shared_ptr<Engine::Input::ScriptedInputDevice> device = std::make_shared<Engine::Input::ScriptedInputDevice>();
    InputController* input = nullptr;
    ViewCamera* mainCamera = nullptr;
    QorvTest::BusWatcher heard;
};

TEST_F(UnitScenarioTest, ASoldierWalksJumpsTurnsAndAimsAcrossTheLevel) {
    Level();
    // An overview rig follows the unit the game manager says the player drives (made first: the
    // soldier's own view is the main camera that aims).
    auto* manager = Create<QorvCameraTest::FakeGameManager>("GameManager");
    Engine::SceneObject* rig = world.CreateObject("FollowRig");
    Engine::SceneObject* pitch = world.CreateObject("Pitch", rig);
    world.CreateObject("Lens", pitch)->AddComponent<Engine::Camera>();
    rig->AddComponent<TopDownCamera>()->InitComponents();
    Services();
    FPController* soldier = Spawn();
    Engine::SceneObject* unit = soldier->Owner();
    manager->current.Reset(soldier);
    // How far the rig stands from the unit on the ground plane; in a battle it keeps the last
    // push of the stick ahead of the unit (2.5 at a full stick).
    auto lag = [&] {
        const glm::vec3 d = rig->Position() - unit->Position();
        return glm::length(glm::vec2(d.x, d.z));
    };
    Frames(10);

    // Spawned: the player's own unit of team 0, listening to the input, standing on the floor.
    EXPECT_EQ(soldier->Team(), 0);
    EXPECT_EQ(soldier->Name(), "Player 0");
    const std::vector<ISubscriber*> listeners = input->Subscribers();
    EXPECT_NE(std::find(listeners.begin(), listeners.end(), soldier), listeners.end());
    EXPECT_TRUE(soldier->character->IsGrounded());
    EXPECT_NEAR(unit->Position().y, 0.0f, 0.05f);
    // Looking north at eye height: the aim is on the north wall.
    const glm::vec3 northAim = LastAim();
    EXPECT_NEAR(northAim.z, 10.0f, 0.01f);
    EXPECT_NEAR(northAim.y, 1.65f, 0.05f);

    // Forward for two seconds: about 8.4 north, on the floor all the way.
    const glm::vec3 start = unit->Position();
    device->SetAxis("Vertical", 1.0f);
    Frames(100);
    glm::vec3 walked = unit->Position() - start;
    EXPECT_NEAR(walked.z, 8.4f, 0.3f);
    EXPECT_NEAR(walked.x, 0.0f, 0.05f);
    EXPECT_TRUE(soldier->character->IsGrounded());
    device->SetAxis("Vertical", 0.0f);
    Frames(2);
    Frames(100);
    EXPECT_GT(rig->Position().z - start.z, 8.0f) << "the follow camera came north with the unit";
    EXPECT_LT(lag(), 2.55f);

    // A jump: up more than 0.8 through the air, down again on the floor.
    const float ground = unit->Position().y;
    device->Press("Jump");
    Frames(1);
    device->Release("Jump");
    float peak = ground;
    bool flew = false;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        peak = std::max(peak, unit->Position().y);
        flew = flew || soldier->GetJumpState() == JumpState::Air;
    }
    EXPECT_TRUE(flew);
    EXPECT_GT(peak - ground, 0.8f);
    EXPECT_EQ(soldier->GetJumpState(), JumpState::Land);
    EXPECT_NEAR(unit->Position().y, ground, 0.05f);

    // Turning the view to the east: the aim moves to the east wall and forward now walks east.
    Engine::SceneObject* view = soldier->direction.Get();
    view->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Frames(1);
    const glm::vec3 eastAim = LastAim();
    EXPECT_NEAR(eastAim.x, 10.0f, 0.01f);
    EXPECT_NEAR(eastAim.z, unit->Position().z, 0.05f);

    const glm::vec3 turned = unit->Position();
    device->SetAxis("Vertical", 1.0f);
    Frames(50);
    walked = unit->Position() - turned;
    EXPECT_NEAR(walked.x, 4.2f, 0.2f);
    EXPECT_NEAR(walked.z, 0.0f, 0.05f);

    // Walking on into the east wall: the soldier stops at it, short of the wall's face.
    Frames(100);
    EXPECT_LT(unit->Position().x, 10.0f - 0.45f);
    EXPECT_GT(unit->Position().x, 9.0f);
    Frames(100);
    EXPECT_GT(rig->Position().x, 7.0f) << "the follow camera went east with it";
    EXPECT_LT(lag(), 2.55f);
}

} // namespace
