// The first-person, top-down and tank controllers and the crouching capsule, on a physics floor
// stepped at 1/50 s (one physics step a frame).

#include "tests/action/units/ControllerDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/ActionLayers.h"
#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/IModelSwitcher.h"
#include "action/units/controllers/CapsuleController.h"
#include "action/units/controllers/FPController.h"
#include "action/units/controllers/TopDownCar.h"
#include "action/units/controllers/TopDownPController.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/MessageParameters.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

// Shared base for the unit tests below: a world advanced in fixed frames, with a floor for those
// that need one.
class PhysicsUnitFixture : public QorvTest::CoreFixture {
protected:
    static constexpr double StepTime = 1.0 / 50.0;

    // Time is counted in frames: 50 of them make one second, so a speed per second can be compared
    // with the distance covered.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(StepTime);
    }

    // A floor whose top is at y = 0.
    void Floor() {
        Engine::SceneObject* floor = world.CreateObject("Floor");
        floor->SetLocalPosition({0, -0.5f, 0});
        // A thickness of 1 around y = -0.5 puts the top at 0; the floor reaches 40 units each way
        // from the origin, far more than a test walks.
        floor->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});
    }
};

class FPControllerTest : public PhysicsUnitFixture {
protected:
    // A soldier standing on the floor, its view its own object; not the local unit.
    FPController* Soldier(bool withMover = true) {
        Floor();
        Engine::SceneObject* unit = world.CreateObject("Soldier");
        // Starts slightly above the floor, so tests that compare heights first run some frames to
        // let it settle.
        unit->SetLocalPosition({0, 0.05f, 0});
        GiveSpeed(unit, 1.0f, 4.2f, 6.0f);
        auto* controller = unit->AddComponent<FPController>();
        // Without a mover the character reference stays empty, which is the unequipped soldier
        // that logs an error and does nothing.
        if (withMover) {
            auto* mover = unit->AddComponent<Engine::CharacterController>();
            // A centre one unit up puts the object's origin at the feet of a mover two units high.
            mover->SetCenter({0, 1, 0});
            controller->character.Reset(mover);
        }
        controller->direction.Reset(unit);
        return controller;
    }

    static void Press(FPController* unit, ButtonKey key) { unit->Reaction(Message::Button, {key, ButtonMode::Down}); }
};

TEST_F(FPControllerTest, WalksAtItsSpeedInUnitsPerSecondAlongItsView) {
    FPController* unit = Soldier();
    Frames(10); // settle on the floor
    Engine::SceneObject* view = world.CreateObject("View");
    // The turn of 90 degrees about y points forward to +x, and the pitch of -40 tilts the view up.
    // The pitch must not shorten the stride: without levelling, only 4.2 * cos(40) = 3.2 units
    // would be covered in the second.
    view->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(-40.0f), glm::vec3(1, 0, 0)));
    unit->direction.Reset(view);
    const glm::vec3 start = unit->Owner()->Position();
    AxisDictionary forward{{0, 0.0f}, {1, 1.0f}};
    // Key 1 is the forward axis and key 0 the sideways one. A single message is enough for all 50
    // frames, because the soldier keeps the last axis it heard.
    unit->Reaction(Message::Axis, {&forward});
    Frames(50);
    const glm::vec3 moved = unit->Owner()->Position() - start;
    // One second forward at 4.2 along the view's heading (east), level with the floor.
    EXPECT_NEAR(moved.x, 4.2f, 0.15f);
    EXPECT_NEAR(moved.z, 0.0f, 0.05f);
    EXPECT_NEAR(moved.y, 0.0f, 0.05f);
    EXPECT_TRUE(unit->character->IsGrounded());
}

TEST_F(FPControllerTest, AJumpGoesUpThroughTheAirAndLands) {
    FPController* unit = Soldier();
    unit->jump = 5.0f;
    Frames(10);
    const float ground = unit->Owner()->Position().y;
    EXPECT_EQ(unit->GetJumpState(), JumpState::Land);
    Press(unit, ButtonKey::Jump);
    // The state changes within the message itself, before any frame runs; the first frame then
    // turns Start into Air.
    EXPECT_EQ(unit->GetJumpState(), JumpState::Start);
    std::vector<JumpState> states;
    float peak = ground;
    // Runs until the first landing, or for 150 frames (3 seconds) if it never comes. The empty
    // check stands first because back() needs at least one state.
    for (int i = 0; i < 150 && (states.empty() || states.back() != JumpState::Land); ++i) {
        Frames(1);
        states.push_back(unit->GetJumpState());
        peak = std::max(peak, unit->Owner()->Position().y);
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), JumpState::Air);
    EXPECT_EQ(states.back(), JumpState::Land);
    // More than 20 frames in the air is more than 0.4 seconds, so a state that flickers to Air for
    // a moment does not pass.
    EXPECT_GT(std::count(states.begin(), states.end(), JumpState::Air), 20);
    EXPECT_GT(peak - ground, 0.8f);
    EXPECT_NEAR(unit->Owner()->Position().y, ground, 0.05f);

    // A jump pressed in the air starts again at Start; resting on the ground it stays Land.
    Press(unit, ButtonKey::Jump);
    // Five frames are 0.1 seconds, too short for the jump to have landed, so the next press comes
    // in mid-air.
    Frames(5);
    EXPECT_EQ(unit->GetJumpState(), JumpState::Air);
    Press(unit, ButtonKey::Jump);
    EXPECT_EQ(unit->GetJumpState(), JumpState::Start);
    Frames(150);
    EXPECT_EQ(unit->GetJumpState(), JumpState::Land);
}

TEST_F(FPControllerTest, SitTogglesTheMoversHeightBetweenOneAndTwo) {
    struct Case {
        float designed;
        float first;
        float second;
    };
    // A height of 1 goes to 2, and any other height here goes to 1. A soldier designed at 1.8
    // therefore goes to 1 and then to 2, and does not get 1.8 back.
    for (const Case c : {Case{2.0f, 1.0f, 2.0f}, Case{1.8f, 1.0f, 2.0f}, Case{1.0f, 2.0f, 1.0f}}) {
        SCOPED_TRACE(c.designed);
        FPController* unit = Soldier();
        unit->character->SetHeight(c.designed);
        Press(unit, ButtonKey::Sit);
        EXPECT_EQ(unit->character->Height(), c.first);
        // Releasing the key must change nothing; if it toggled as well, each full press would undo
        // itself.
        unit->Reaction(Message::Button, {ButtonKey::Sit, ButtonMode::Up});
        EXPECT_EQ(unit->character->Height(), c.first);
        Press(unit, ButtonKey::Sit);
        EXPECT_EQ(unit->character->Height(), c.second);
    }
}

TEST_F(FPControllerTest, ABrainRunsOnEveryFrameAndAnUnequippedSoldierDoesNothing) {
    FPController* unit = Soldier();
    CountingBrain brain;
    unit->SetAI(&brain);
    Frames(7);
    // One tick for each frame; the soldier is not the local one, so the brain does not depend on
    // that.
    EXPECT_EQ(brain.ticks.size(), 7u);

    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    FPController* broken = Soldier(false);
    // Made local and given an axis and a brain, so that each thing it could do has a cause; the
    // checks below show that none of them happens.
    broken->SetIsMine(true);
    CountingBrain idle;
    broken->SetAI(&idle);
    AxisDictionary forward{{1, 1.0f}};
    broken->Reaction(Message::Axis, {&forward});
    const glm::vec3 start = broken->Owner()->Position();
    Frames(5);
    EXPECT_TRUE(log.Contains("SET rigidbody!!!", Engine::LogLevel::Error));
    EXPECT_TRUE(idle.ticks.empty());
    EXPECT_TRUE(input->Subscribers().empty());
    // Compared exactly: not even gravity may move a soldier without its mover.
    EXPECT_EQ(broken->Owner()->Position(), start);
}

TEST_F(FPControllerTest, TheLocalSoldierTakesTheInputAndHearsItsDeathAndRespawn) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    FPController* unit = Soldier();
    unit->SetIsMine(true);
    // The subscription to the input is in place after the first frame.
    Frames(1);
    ASSERT_EQ(input->Subscribers().size(), 1u);
    // This message is the unit's death, not the end of its object: the soldier stays in the world
    // but stops hearing the input until Respawn.
    unit->Reaction(Message::Destroy, {});
    EXPECT_TRUE(input->Subscribers().empty());
    unit->Reaction(Message::Respawn, {});
    // Exactly one entry, so respawning does not subscribe the soldier twice.
    EXPECT_EQ(input->Subscribers().size(), 1u);
    // Now the object itself goes, and it has to leave the input's list, or the service would keep
    // a pointer to a dead subscriber.
    world.Destroy(unit->Owner());
    Frames(1);
    EXPECT_TRUE(input->Subscribers().empty());
}

TEST_F(FPControllerTest, OnceItsModelIsMadeTheLocalSoldiersFirstWeaponHearsTheInput) {
    // The model switcher the soldier listens to from its creation on.
    class Switcher : public Engine::Behaviour, public SubscriberSender, public IModelSwitcher {
    public:
        std::string Description() const override { return "[Switcher]"; }
        void SetDescription(const std::string&) override {}
    };
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    auto* ui = Create<QorvTest::TestService>("UI", StaticType::UI);
    Floor();
    for (const bool mine : {false, true}) {
        SCOPED_TRACE(mine);
        Engine::SceneObject* unit = world.CreateObject("Soldier");
        // Added before the soldier, which subscribes to the switcher on its object while being
        // created.
        auto* switcher = unit->AddComponent<Switcher>();
        auto* soldier = unit->AddComponent<FPController>();
        soldier->SetIsMine(mine);
        // The weapon hangs below the unit before the event is sent, so the soldier can find it
        // when it hears that its model is made.
        auto* weapon = world.CreateObject("Rifle", unit)->AddComponent<QuietWeapon>();
        switcher->Event(Message::ModelInstantiated, {});
        EXPECT_TRUE(log.Contains("type == Message.ModelInstantiated", Engine::LogLevel::Warning));
        // Only the local soldier connects its weapon to the input and the interface; for another
        // unit the weapon stays unconnected and keeps its initial performer id of -1.
        EXPECT_EQ(Lists(*input, weapon), mine);
        EXPECT_EQ(Lists(*ui, weapon), mine);
        // No network sync: the hits go under view 0.
        EXPECT_EQ(weapon->PerformerId(), mine ? 0 : -1);
    }
}

// An animation handler that only sends what a test gives it.
class RequestHandler : public Engine::Behaviour, public SubscriberSender, public IAnimatorHandler {
public:
    std::string Description() const override { return "[RequestHandler]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}
    void SetSender(ISender*) override {}
    void SetPlayer(INetPlayer*) override {}
};

TEST_F(PhysicsUnitFixture, TheCapsuleShrinksWhileTheUnitCrouches) {
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* handler = unit->AddComponent<RequestHandler>();
    auto* capsule = unit->AddComponent<Engine::CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    Engine::SceneObject* body = world.CreateObject("Body", unit);
    // The component sits on a child while the handler that sends the requests is on the unit
    // above, so it has to pick up a sender from further up the tree.
    auto* crouching = body->AddComponent<CapsuleController>();
    crouching->collider.Reset(capsule);
    // Lets the component start before the first request is sent.
    Frames(1);
    struct Case {
        AnimationType type;
        bool value;
        float height;
        float centre;
    };
    // The cases run in order on one capsule, each building on the last. Crouching halves height
    // and centre together, 1.8 to 0.9 and 0.9 to 0.45, so the bottom stays at 0.45 - 0.9 / 2 = 0.
    // Jump requests leave the capsule as it was, crouched or standing.
    for (const Case c : {Case{AnimationType::Crouch, true, 0.9f, 0.45f}, Case{AnimationType::Jump, false, 0.9f, 0.45f},
                         Case{AnimationType::Crouch, false, 1.8f, 0.9f}, Case{AnimationType::Jump, true, 1.8f, 0.9f}}) {
        SCOPED_TRACE(ToString(c.type) + (c.value ? " on" : " off"));
        handler->Event(Message::AnimationRequest, {c.type, c.value});
        EXPECT_EQ(capsule->Height(), c.height);
        EXPECT_EQ(capsule->Center(), glm::vec3(0, c.centre, 0));
    }
}

class TopDownTest : public PhysicsUnitFixture {
protected:
    // What a test needs of one unit: its controller, its model and the animator on that model,
    // which records what the controller tells it.
    struct Band {
        TopDownPController* unit;
        RecordingAnimator* animator;
        Engine::SceneObject* model;
    };

    Band Member(const std::string& name, bool mine, float speed = 3.0f) {
        Engine::SceneObject* unit = world.CreateObject(name);
        unit->SetLocalPosition({0, 1, 0});
        GiveSpeed(unit, 1.0f, speed, 6.0f);
        unit->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        // There is no floor in these tests, so gravity is off and the unit keeps its height of 1.
        unit->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        Engine::SceneObject* model = world.CreateObject(name + "Model");
        auto* animator = model->AddComponent<RecordingAnimator>();
        // The model starts as an object of its own; this record is the unit's link to it, and it
        // is in place before the controller is added.
        unit->AddComponent<ModelRecord>()->model.Reset(model);
        auto* controller = unit->AddComponent<TopDownPController>();
        controller->SetIsMine(mine);
        return {controller, animator, model};
    }
};

TEST_F(TopDownTest, TheModelRidesTheInterpolatorOnlyTheLocalOneIsAnObstacle) {
    // The layer names have to be set up before PlayerObstacle can be looked up below.
    NameActionLayers();
    Band hero = Member("Hero", true);
    Band bot = Member("Bot", false);
    Frames(1);
    for (const Band* b : {&hero, &bot}) {
        Engine::SceneObject* carrier = b->unit->Interpolator();
        ASSERT_NE(carrier, nullptr);
        EXPECT_EQ(carrier->Name(), "interpolator");
        // The controller moves the model from the top of the scene to below the interpolator, with
        // no offset, so the carrier's motion is the model's motion.
        EXPECT_EQ(b->model->Parent(), carrier);
        EXPECT_EQ(b->model->LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(b->animator->controller, b->unit);
        EXPECT_EQ(b->animator->simple, b->unit);
    }
    auto* sphere = hero.unit->Interpolator()->GetComponent<Engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    // This is the obstacle around the local unit, much wider than the body's own sphere of 0.5;
    // the bot must not have one.
    EXPECT_EQ(sphere->Radius(), 3.5f);
    EXPECT_EQ(hero.unit->Interpolator()->Layer(), NameToLayer("PlayerObstacle"));
    EXPECT_EQ(bot.unit->Interpolator()->GetComponent<Engine::SphereCollider>(), nullptr);

    // The interpolator goes with its unit.
    Engine::Ref<Engine::SceneObject> carrier(bot.unit->Interpolator());
    // The reference taken above turns false once its object is gone, so the carrier can still be
    // checked after its unit no longer exists.
    world.Destroy(bot.unit->Owner());
    Frames(1);
    EXPECT_FALSE(carrier);
}

TEST_F(TopDownTest, TheBodyMovesByVelocityAndTheModelFollowsSmoothly) {
    Band bot = Member("Bot", false);
    Frames(1);
    bot.unit->SetAxis(1.0f, 0.0f);
    Frames(1);
    // A full push along x gives the whole speed setting of 3 after a single frame.
    EXPECT_NEAR(bot.unit->Owner()->GetComponent<Engine::Rigidbody>()->Velocity().x, 3.0f, 1e-3f);
    Frames(50);
    const glm::vec3 body = bot.unit->Owner()->Position();
    const glm::vec3 carried = bot.unit->Interpolator()->Position();
    // One more second at 3 units per second brings the body to about 3, so 2.5 leaves room for the
    // start.
    EXPECT_GT(body.x, 2.5f);
    // Behind the body, closing on it, at the height it started at.
    EXPECT_LT(carried.x, body.x);
    EXPECT_GT(carried.x, body.x - 1.0f);
    EXPECT_EQ(carried.y, 1.0f);
    // The unit heads where it goes: aim = position + velocity.
    ASSERT_FALSE(bot.animator->aims.empty());
    // The aim and the position may be taken at different moments of a frame, in which the body
    // moves 3 / 50 = 0.06 units; the tolerance of 0.2 covers that.
    EXPECT_NEAR(bot.animator->aims.back().x - bot.unit->Owner()->Position().x, 3.0f, 0.2f);
}

TEST_F(TopDownTest, AnimationSpeedIsZeroUntilTheFirstMoveOneAfterAndAtMostPointFourWhenSlowed) {
    Band bot = Member("Bot", false);
    Frames(2);
    EXPECT_EQ(bot.animator->speeds.back(), 0.0f);
    bot.unit->SetAxis(0.3f, 0.0f);
    Frames(1);
    // Any move gives the full animation speed, even a push of 0.3, as long as the unit is not
    // slowed.
    EXPECT_EQ(bot.animator->speeds.back(), 1.0f);
    bot.unit->SetAxis(0.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(bot.animator->speeds.back(), 1.0f); // standing, but it has moved once

    // Slowed below its minimum speed: at most 0.4, less for a light push.
    bot.unit->SetSpeed(0.5f);
    struct Case {
        glm::vec2 axis;
        float speed;
    };
    // The speed of 0.5 lies below the minimum of 1 given in Member. The expected values are the
    // squared length of the axis, capped at 0.4: (1, 1) gives 2 and is cut to 0.4, (0.3, 0) gives
    // 0.09. Standing gives 0 here, although an unslowed unit that has moved once would give 1.
    for (const Case c : {Case{{1, 1}, 0.4f}, Case{{0.3f, 0}, 0.09f}, Case{{0, 0}, 0.0f}}) {
        bot.unit->SetAxis(c.axis.x, c.axis.y);
        Frames(1);
        EXPECT_NEAR(bot.animator->speeds.back(), c.speed, 1e-5f);
    }
}

TEST_F(PhysicsUnitFixture, TheTankControllerKeepsItsFlag) {
    auto* tank = Create<TopDownCar>("Tank");
    // Init is called both ways on one controller, so the second call must overwrite the flag and
    // not merely set it.
    tank->Init(true);
    EXPECT_TRUE(tank->tank);
    tank->Init(false);
    EXPECT_FALSE(tank->tank);
}

} // namespace
