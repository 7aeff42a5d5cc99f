// The walker (walk, run and sprint, facing the aiming ray) and the ship (turn and thrust), on
// physics stepped at 1/50 s (one physics step a frame).

#include "tests/action/units/ControllerDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/controllers/ShipController.h"
#include "action/units/controllers/SimpleController.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/MessageParameters.h"
#include "engine/cameras/Ray.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

// Drives a walker and a ship by the messages an input service or a brain would send, then lets
// physics run and reads the outcome from the body's velocity and the object's rotation. Gait
// changes show as soon as the message is handled, while speed, heading and position need frames.
// The two fixtures build their units in the same way: collider and body first, then settings, then
// the controller, then a frame for it to start. Units are built at the same spot, so a test that
// needs several destroys one before it relies on the next.
constexpr double StepTime = 1.0 / 50.0;

// An animation handler that records what its sender passes on.
class ListeningHandler : public Engine::Behaviour, public SubscriberSender, public IAnimatorHandler {
public:
    std::string Description() const override { return "[ListeningHandler]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override {
        heard.push_back({message, parameters});
    }
    // Keeps the sender it is handed, so that a test can check that the walker introduced itself.
    void SetSender(ISender* value) override { sender = value; }
    void SetPlayer(INetPlayer*) override {}

    std::vector<QorvTest::BusWatcher::Received> heard;
    ISender* sender = nullptr;
};

class WalkerTest : public QorvTest::CoreFixture {
protected:
    // Steps the world directly with StepTime, because the base fixture's Step() runs frames of
    // another length.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(StepTime);
    }

    // The caller has to run a frame before the walker has started, and can set ownership or a
    // brain before that. Each call points handler at the newest walker's handler, while the one
    // watcher collects messages from all walkers of the test.
    SimpleController* Walker() {
        // Afloat, so that no friction takes from the speeds measured.
        Engine::SceneObject* unit = world.CreateObject("Walker");
        unit->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = unit->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        // Physics cannot turn the body, so the heading the tests measure comes from the walker
        // itself.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        GiveSpeed(unit, 1.0f, 4.2f, 6.0f);
        handler = unit->AddComponent<ListeningHandler>();
        auto* walker = unit->AddComponent<SimpleController>();
        walker->AddSubscriber(&watcher);
        return walker;
    }

    static void Button(SimpleController* w, ButtonKey key, ButtonMode mode) { w->Reaction(Message::Button, {key, mode}); }
    // One axis and its value per message, unlike the dictionary form that carries both axes at
    // once.
    static void Vertical(SimpleController* w, float value) { w->Reaction(Message::Axis, {Qorv::Axis::Vertical, value}); }
    static void Horizontal(SimpleController* w, float value) { w->Reaction(Message::Axis, {Qorv::Axis::Horizontal, value}); }
    static void AimAlong(SimpleController* w, glm::vec3 direction) {
        w->Reaction(Message::Aiming, {Engine::Ray{glm::vec3(0.0f), direction}});
    }

    ListeningHandler* handler = nullptr;
    QorvTest::BusWatcher watcher;
};

TEST_F(WalkerTest, StartsRunningHandsItselfToItsHandlerAndPassesInputOn) {
    SimpleController* walker = Walker();
    Frames(1);
    EXPECT_EQ(walker->CurrentState(), SpeedState::Run);
    // The middle one of the three speeds given, the current value, is the running speed.
    EXPECT_EQ(walker->Speed(), 4.2f);
    EXPECT_EQ(handler->sender, walker);
    ASSERT_EQ(watcher.Count(Message::SpeedChanged), 1u);
    EXPECT_EQ(ExtensionMethods::Get<SpeedState>(watcher.received[0].parameters, 0), SpeedState::Run);
    EXPECT_EQ(ExtensionMethods::Get<float>(watcher.received[0].parameters, 0), 0.0f);
    Button(walker, ButtonKey::Fire1, ButtonMode::Down);
    Vertical(walker, 0.5f);
    // The handler heard its start message too, then the button and the axis.
    ASSERT_GE(handler->heard.size(), 3u);
    // Counted from the end, so it does not matter how many messages came at the start.
    EXPECT_EQ(handler->heard[handler->heard.size() - 2].message, Message::Button);
    EXPECT_EQ(handler->heard.back().message, Message::Axis);
}

TEST_F(WalkerTest, GaitChangesByWalkAndSprintButtonsAndTheStick) {
    // Inside this test the name hides the fixture's Step(), so frames go through Frames(). The
    // value matters for Forward steps alone.
    struct Step {
        enum Kind { Walk, SprintDown, SprintUp, Forward } kind;
        float value;
        SpeedState expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The third case pins the limits. Pressing sprint with the stick at 0.1 does not start a
    // sprint, but the next stick message of 0.1 does while the button is held; 0.09 drops back to
    // running, and 0.5 sprints again without a new press. The last case shows that the gait from
    // before the sprint is remembered: releasing the stick leads back to walking, not to running.
    const std::vector<Case> cases = {
        {"walk toggles", {{Step::Walk, 0, SpeedState::Walk}, {Step::Walk, 0, SpeedState::Run}}},
        {"sprint with the stick forward",
         {{Step::Forward, 1.0f, SpeedState::Run}, {Step::SprintDown, 0, SpeedState::Sprint},
          {Step::SprintUp, 0, SpeedState::Run}}},
        {"sprint standing waits for the stick",
         {{Step::Forward, 0.1f, SpeedState::Run}, {Step::SprintDown, 0, SpeedState::Run},
          {Step::Forward, 0.1f, SpeedState::Sprint}, {Step::Forward, 0.09f, SpeedState::Run},
          {Step::Forward, 0.5f, SpeedState::Sprint}}},
        {"walk while sprinting changes nothing",
         {{Step::Forward, 1.0f, SpeedState::Run}, {Step::SprintDown, 0, SpeedState::Sprint},
          {Step::Walk, 0, SpeedState::Sprint}}},
        {"a sprint from walking returns to walking",
         {{Step::Walk, 0, SpeedState::Walk}, {Step::Forward, 1.0f, SpeedState::Walk},
          {Step::SprintDown, 0, SpeedState::Sprint}, {Step::Forward, 0.0f, SpeedState::Walk},
          {Step::SprintUp, 0, SpeedState::Walk}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleController* walker = Walker();
        Frames(1);
        int i = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(i++);
            switch (s.kind) {
            case Step::Walk: Button(walker, ButtonKey::Walk, ButtonMode::Down); break;
            case Step::SprintDown: Button(walker, ButtonKey::Sprint, ButtonMode::Down); break;
            case Step::SprintUp: Button(walker, ButtonKey::Sprint, ButtonMode::Up); break;
            case Step::Forward: Vertical(walker, s.value); break;
            }
            // Read without a frame in between, as the gait changes while the message is handled.
            EXPECT_EQ(walker->CurrentState(), s.expected);
        }
        // The next walker appears at the same place, so this one must be gone or their colliders
        // would overlap.
        world.Destroy(walker->Owner());
        Frames(1);
    }
}

TEST_F(WalkerTest, WalksRunsBackwardsAndSprintsAtItsSpeeds) {
    struct Case {
        const char* name;
        bool walk;
        bool sprint;
        float forward;
        float speed;
    };
    // Backwards the walker reaches 0.8 of its running speed: 4.2 × 0.8 = 3.36. Walking and
    // sprinting use the lowest and the highest of the given speeds, 1 and 6.
    for (const Case c : {Case{"walk", true, false, 1.0f, 1.0f}, Case{"run", false, false, 1.0f, 4.2f},
                         Case{"run backwards", false, false, -1.0f, 3.36f}, Case{"sprint", false, true, 1.0f, 6.0f}}) {
        SCOPED_TRACE(c.name);
        SimpleController* walker = Walker();
        Frames(10);
        if (c.walk) Button(walker, ButtonKey::Walk, ButtonMode::Down);
        Vertical(walker, c.forward);
        // Sprint is pressed after the stick is pushed forward, since a press with the stick at
        // rest would not start it at once.
        if (c.sprint) Button(walker, ButtonKey::Sprint, ButtonMode::Down);
        Frames(5);
        const glm::vec3 v = walker->Owner()->GetComponent<Engine::Rigidbody>()->Velocity();
        EXPECT_NEAR(std::abs(v.z), c.speed, 0.05f);
        EXPECT_NEAR(v.x, 0.0f, 0.05f);
        EXPECT_EQ(v.z > 0.0f, c.forward > 0.0f);
        world.Destroy(walker->Owner());
        Frames(1);
    }
}

TEST_F(WalkerTest, FacesTheAimingRayAndSprintsTowardsTheStickWithoutTurningOnAndOn) {
    SimpleController* walker = Walker();
    Frames(1);
    // Aiming east, pitched down: the walker faces east.
    AimAlong(walker, glm::normalize(glm::vec3(1.0f, -0.5f, 0.0f)));
    Frames(1);
    glm::vec3 forward = walker->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    // A ray straight down has no direction on the ground: the aim stays.
    AimAlong(walker, glm::vec3(0.0f, -1.0f, 0.0f));
    Frames(1);
    forward = walker->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);

    // Sprinting with the stick forward-right: the walker faces 45° right of its aim (south-east)
    // and keeps that heading step after step.
    Horizontal(walker, 1.0f);
    Vertical(walker, 1.0f);
    Button(walker, ButtonKey::Sprint, ButtonMode::Down);
    ASSERT_EQ(walker->CurrentState(), SpeedState::Sprint);
    // Right of east is south, so forward-right gives (1, 0, -1) / √2, or about (0.707, 0, -0.707).
    // Twenty frames are checked one by one: if the 45° were added to the current heading and not
    // to the aim, the walker would turn by another 45° each step.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        forward = walker->Owner()->Rotation() * glm::vec3(0, 0, 1);
        ASSERT_NEAR(forward.x, std::sqrt(0.5f), 1e-3f) << "step " << i;
        ASSERT_NEAR(forward.z, -std::sqrt(0.5f), 1e-3f) << "step " << i;
    }
    // Running along the forward at the sprint speed.
    const glm::vec3 v = walker->Owner()->GetComponent<Engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(v.x, 6.0f * std::sqrt(0.5f), 0.05f);
    EXPECT_NEAR(v.z, -6.0f * std::sqrt(0.5f), 0.05f);

    // The sprint ends: the walker faces its aim again.
    Button(walker, ButtonKey::Sprint, ButtonMode::Up);
    Frames(1);
    forward = walker->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
}

TEST_F(WalkerTest, DeathStopsTheWalkerAndARespawnStartsItAgain) {
    SimpleController* walker = Walker();
    Frames(10);
    walker->Reaction(Message::Destroy, {});
    EXPECT_FALSE(walker->Enabled());
    // Sent while the walker is switched off. It must not move now, but the value is kept: after
    // the respawn it walks without a new stick message.
    Vertical(walker, 1.0f);
    const glm::vec3 at = walker->Owner()->Position();
    Frames(10);
    EXPECT_NEAR(glm::length(walker->Owner()->Position() - at), 0.0f, 0.01f);
    walker->Reaction(Message::Respawn, {});
    EXPECT_TRUE(walker->Enabled());
    Frames(10);
    // Ten frames are 0.2 s, which at 4.2 makes about 0.84; the bound of 0.5 leaves room for
    // getting up to speed.
    EXPECT_GT(walker->Owner()->Position().z - at.z, 0.5f);
}

TEST_F(WalkerTest, TheLocalWalkerListensToTheInputAndTheCameraAndBecomesTheCurrentUnit) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    auto* camera = Create<QorvTest::TestService>("Camera", StaticType::MainCamera);
    auto* manager = Create<ChoosingManager>("Manager");
    SimpleController* walker = Walker();
    // Set before the first frame, because the walker takes its services and reports itself as the
    // current unit when it starts.
    walker->SetIsMine(true);
    Frames(1);
    EXPECT_EQ(input->Subscribers(), (std::vector<ISubscriber*>{walker}));
    EXPECT_EQ(camera->Subscribers(), (std::vector<ISubscriber*>{walker}));
    EXPECT_EQ(manager->current, (std::vector<IUnitController*>{walker}));
    world.Destroy(walker->Owner());
    Frames(1);
    EXPECT_TRUE(input->Subscribers().empty());
}

TEST_F(WalkerTest, ABotsBrainIsHeardStartedTickedOnEveryFifthFrameAndSteersInWorldAxes) {
    SimpleController* walker = Walker();
    CountingBrain brain;
    walker->SetAI(&brain);
    Frames(1);
    EXPECT_EQ(brain.started, 1);
    // Ticks so far are taken as a baseline. Any ten frames in a row hold exactly two fifth frames,
    // so the check does not depend on where the count stands.
    const size_t ticked = brain.ticks.size();
    Frames(10);
    EXPECT_EQ(brain.ticks.size() - ticked, 2u);

    // The brain's buttons and aim reach the walker: a walk, facing east.
    brain.Event(Message::Button, {ButtonKey::Walk, ButtonMode::Down});
    EXPECT_EQ(walker->CurrentState(), SpeedState::Walk);
    brain.Event(Message::Aiming, {Engine::Ray{glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)}});
    // Steered north in world axes, it walks north while it faces east.
    walker->SetAxis(0.0f, 1.0f);
    Frames(5);
    const glm::vec3 forward = walker->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    const glm::vec3 v = walker->Owner()->GetComponent<Engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(v.x, 0.0f, 0.05f);
    EXPECT_NEAR(v.z, 1.0f, 0.05f);

    // Another brain: the first is no longer heard; the walker's end reaches the one it holds.
    CountingBrain next;
    walker->SetAI(&next);
    // Were the first brain still heard, this second press would toggle the walk back to running.
    brain.Event(Message::Button, {ButtonKey::Walk, ButtonMode::Down});
    EXPECT_EQ(walker->CurrentState(), SpeedState::Walk);
    world.Destroy(walker->Owner());
    Frames(1);
    EXPECT_EQ(next.destroyed, 1);
    // Only the brain held at the end is told; the replaced one hears nothing.
    EXPECT_EQ(brain.destroyed, 0);
}

class ShipTest : public QorvTest::CoreFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(StepTime);
    }

    // Speed 10, turn rate 2 and acceleration 5 are the numbers behind the results below. The
    // velocity is set after the first frame, so the ship has already started when it gets its
    // momentum.
    ShipController* Ship(glm::vec3 velocity) {
        Engine::SceneObject* unit = world.CreateObject("Ship");
        unit->AddComponent<Engine::SphereCollider>()->SetRadius(1.0f);
        auto* body = unit->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(0.0f);
        SettingsContainer* holder = GiveSpeed(unit, 0.0f, 10.0f, 10.0f);
        holder->SetSetting(SettingName::Turn, std::make_shared<Clamper>(0.0f, 2.0f, 2.0f));
        holder->SetSetting(SettingName::Accelerate, std::make_shared<Clamper>(0.0f, 5.0f, 5.0f));
        auto* ship = unit->AddComponent<ShipController>();
        Frames(1);
        body->SetVelocity(velocity);
        return ship;
    }

    // Sends the two axes separately, because a ship does not react to the dictionary form.
    static void Stick(ShipController* s, float x, float z) {
        s->Reaction(Message::Axis, {Qorv::Axis::Horizontal, x});
        s->Reaction(Message::Axis, {Qorv::Axis::Vertical, z});
    }

    static Engine::Rigidbody* Body(ShipController* s) { return s->Owner()->GetComponent<Engine::Rigidbody>(); }
    // Degrees from north (+z), growing towards east (+x): north is 0, east is 90 and west is -90.
    static float Heading(ShipController* s) {
        const glm::vec3 f = s->Owner()->Rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(ShipTest, WithoutInputAShipKeepsItsMomentum) {
    ShipController* ship = Ship({0, 0, 3});
    Frames(10);
    // With no stick the ship neither thrusts nor brakes, so the 3 it was given is still there
    // after ten frames.
    EXPECT_NEAR(Body(ship)->Velocity().z, 3.0f, 1e-3f);
    EXPECT_NEAR(Heading(ship), 0.0f, 1e-3f);
}

// Thrust follows the ship's nose, not the stick: the slow ship is steered east but gains speed to
// the north, since it is too slow to turn.
TEST_F(ShipTest, ASlowShipThrustsButDoesNotTurnAFastOneTurnsAndStopsThrustingAtItsSpeed) {
    ShipController* slow = Ship({0, 0, 0});
    Stick(slow, 1.0f, 0.0f); // east
    Frames(1);
    EXPECT_NEAR(Heading(slow), 0.0f, 1e-3f);
    // 5 N on 1 kg for one step of 0.02 s, along its forward (north).
    EXPECT_NEAR(Body(slow)->Velocity().z, 0.1f, 1e-3f);

    // The next ship is built at the same spot, so the old one is removed first to keep the two
    // from colliding.
    world.Destroy(slow->Owner());
    ShipController* fast = Ship({0, 0, 3});
    Stick(fast, 1.0f, 0.0f);
    Frames(1);
    // One step turns by step time × Turn = 4% of the way to east.
    EXPECT_NEAR(Heading(fast), 90.0f * 0.04f, 0.2f);
    // Each step leaves 96% of the remaining angle, so after 200 more steps 0.96^200 of it is left,
    // about 0.03°.
    Frames(200);
    EXPECT_NEAR(Heading(fast), 90.0f, 1.0f);

    world.Destroy(fast->Owner());
    // Already above its speed of 10. Five steps of thrust would add 5 × 0.1 = 0.5 and show 11.0;
    // the unchanged 10.5 also shows that the excess is not cut back to 10.
    ShipController* atSpeed = Ship({0, 0, 10.5f});
    Stick(atSpeed, 0.0f, 1.0f);
    Frames(5);
    EXPECT_NEAR(Body(atSpeed)->Velocity().z, 10.5f, 1e-3f);
}

TEST_F(ShipTest, ANullSubscriberIsReportedAndOnlyPerAxisMessagesSteer) {
    ShipController* ship = Ship({0, 0, 0});
    ship->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [ShipController] Ship", Engine::LogLevel::Error));
    AxisDictionary values{{0, 1.0f}, {1, 1.0f}};
    // A base unit controller would take this as (1, 0, 1). The ship leaves its axis at zero.
    ship->Reaction(Message::Axis, {&values});
    EXPECT_EQ(ship->Axis(), glm::vec3(0.0f));
}

} // namespace
