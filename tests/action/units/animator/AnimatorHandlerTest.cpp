// The animation handlers: the walker's buttons and messages turned into animation requests, its
// movement speed, its jump on a physics floor (Start, Air once the height is climbed, Land near the
// ground, None) and its one-frame shoot pulse; the direct-input handler's requests; and the
// networked handler's scaled remote motion.

#include "tests/core/CoreFixture.h"

#include "action/units/ActionLayers.h"
#include "action/units/Axis.h"
#include "action/ActionComponents.h"
#include "action/units/animator/AnimatorDirectInputHandler.h"
#include "action/units/animator/AnimatorEventsHandler.h"
#include "action/units/animator/AnimatorHandler.h"
#include "action/units/animator/net/AnimatorHandler.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/JumpState.h"
#include "action/units/contracts/SpeedState.h"
#include "action/weapons/contracts/DestroyType.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/MessageParameters.h"
#include "core/bus/MessageParameter.h"
#include "data/contracts/WeaponClass.h"
#include "engine/Json.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/action/units/NetworkDoubles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Qorv::AnimationType;
using Qorv::ButtonKey;
using Qorv::ButtonMode;
using Qorv::Message;
using Qorv::ExtensionMethods::Get;
using QorvTest::BusWatcher;

// What a watcher heard as animation requests: the kind, then its int ("Shoot 1") or its bool when
// true ("Crouch true"; a false one reads "Crouch").
std::vector<std::string> Requests(const BusWatcher& watcher) {
    // The filter matters because a stepped handler also sends Movement messages, which would
    // otherwise mix with the requests.
    std::vector<std::string> out;
    for (const auto& r : watcher.received) {
        if (r.message != Message::AnimationRequest) continue;
        std::string text = ToString(Get<AnimationType>(r.parameters, 0));
        // The int is looked up by type before it is read, so a zero that was sent still shows
        // ("Shoot 0") while a request without an int gives its kind alone ("Hit").
        if (r.parameters.FindValue(&Qorv::ParameterDetail::TypeOf<int32_t>, 0))
            text += " " + std::to_string(Get<int32_t>(r.parameters, 0));
        // No such lookup here: a missing bool and a false one read the same.
        if (Get<bool>(r.parameters, 0)) text += " true";
        out.push_back(text);
    }
    return out;
}

// Gives each test a walker that already rests on a floor and a watcher that has heard nothing
// since. Input goes straight into the handler's Reaction; what needs time happens in Step, whose
// frame is 1/60 s.
class WalkerHandlerTest : public QorvTest::CoreFixture {
protected:
    WalkerHandlerTest() {
        Qorv::NameActionLayers();
        // The box is 1 high and centred at -0.5, so its top, the ground, lies at y = 0.
        Engine::SceneObject* floor = world.CreateObject("Floor");
        floor->SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(40.0f, 1.0f, 40.0f));

        unit = world.CreateObject("Walker");
        // The unit's own layer is not ground: the ray must not meet the unit itself.
        unit->SetLayer(Qorv::NameToLayer("Player"));
        // The sphere's centre sits half a unit above the origin, so the unit's position stands for
        // its feet.
        auto* shape = unit->AddComponent<Engine::SphereCollider>();
        shape->SetCenter(glm::vec3(0.0f, 0.5f, 0.0f));
        body = unit->AddComponent<Engine::Rigidbody>();
        body->SetMass(60.0f);
        // Without this the sphere could roll on the floor and turn the unit with it.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        handler = unit->AddComponent<Qorv::AnimatorHandler>();
        handler->AddSubscriber(&watcher);
        Step(30); // settled on the floor
        // The watcher was already subscribed while the unit settled, so what it heard in those
        // frames is dropped.
        watcher.received.clear();
    }
    // The handler reacts inside this call, so requests it sends at once can be checked without a
    // step.
    void Press(ButtonKey key, ButtonMode mode) { handler->Reaction(Message::Button, {key, mode}); }
    // The jump phases heard so far, in order.
    std::vector<int> Phases() const {
        // Keeps the int of the Jump requests: 0 for Start, 1 for Air, 2 for Land and -1 for None.
        std::vector<int> out;
        for (const auto& r : watcher.received)
            if (r.message == Message::AnimationRequest && Get<AnimationType>(r.parameters, 0) == AnimationType::Jump)
                out.push_back(Get<int32_t>(r.parameters, 0));
        return out;
    }

    // Collects everything the handler sends until a test clears it, so the expected lists below
    // grow from one check to the next.
    BusWatcher watcher;
    Engine::SceneObject* unit = nullptr;
    Engine::Rigidbody* body = nullptr;
    Qorv::AnimatorHandler* handler = nullptr;
};

TEST_F(WalkerHandlerTest, ButtonsAndMessagesBecomeAnimationRequests) {
    // Sit and Tab act as switches here: the first Down turns crouch on and the second turns it
    // off, while Press and the release of Tab send nothing. Grenade reports both edges, 1 then 0.
    Press(ButtonKey::Sit, ButtonMode::Down);
    Press(ButtonKey::Sit, ButtonMode::Press);
    Press(ButtonKey::Sit, ButtonMode::Down);
    Press(ButtonKey::Tab, ButtonMode::Down);
    Press(ButtonKey::Tab, ButtonMode::Up);
    Press(ButtonKey::Grenade, ButtonMode::Down);
    Press(ButtonKey::Grenade, ButtonMode::Up);
    // Fire1 leaves no entry in the list: this handler's shoot requests come from WeaponUsed, not
    // from the button.
    Press(ButtonKey::Fire1, ButtonMode::Down);
    handler->Reaction(Message::Hit, {});
    handler->Reaction(Message::Destroy, {});
    // A request that arrives from outside is passed on with its kind and its bool.
    handler->Reaction(Message::AnimationRequest, {AnimationType::Reload, true});
    EXPECT_EQ(Requests(watcher), (std::vector<std::string>{"Crouch true", "Crouch", "State 1", "Grenade 1",
                                                           "Grenade 0", "Hit", "Death", "Reload true"}));
    // The second Down of Tab takes the stance back from 1 to 0.
    Press(ButtonKey::Tab, ButtonMode::Down);
    EXPECT_EQ(Requests(watcher).back(), "State 0");
}

TEST_F(WalkerHandlerTest, MovementSpeedIsTheClampedAxisLengthTimesTheGait) {
    // An empty gait means that no SpeedChanged is sent before the row.
    struct Row {
        float x, z;
        std::optional<Qorv::SpeedState> gait;
        float speed;
    };
    const Row rows[] = {
        {0.6f, 0.8f, std::nullopt, 0.0f}, // no gait reported yet: speed 0
        {0.6f, 0.8f, Qorv::SpeedState::Run, 2.0f},
        {1.0f, 1.0f, Qorv::SpeedState::Run, 2.0f}, // the length is clamped to 1
        {0.3f, 0.4f, Qorv::SpeedState::Sprint, 1.5f},
        {0.0f, 0.0f, Qorv::SpeedState::Walk, 0.0f},
    };
    // The rows share one handler and a reported gait stays in force, so the row without a gait has
    // to come first. Speeds by example: Run doubles the length, so (0.6, 0.8) of length 1 gives 2;
    // Sprint triples it, so (0.3, 0.4) of length 0.5 gives 1.5.
    for (const Row& row : rows) {
        if (row.gait) handler->Reaction(Message::SpeedChanged, {*row.gait});
        handler->Reaction(Message::Axis, {Qorv::Axis::Horizontal, row.x});
        handler->Reaction(Message::Axis, {Qorv::Axis::Vertical, row.z});
        // Mouse movement arrives as an Axis message too, and its 5 must show neither in the
        // direction nor in the speed.
        handler->Reaction(Message::Axis, {Qorv::Axis::Mouse_X, 5.0f});
        watcher.received.clear();
        Step(3); // 0.05 s: at least two physics steps of 0.02 s
        // Asserted rather than expected, because back() below needs a message to be there.
        ASSERT_GE(watcher.Count(Message::Movement), 2u);
        const auto& last = watcher.received.back();
        // The direction is sent as the axes gave it: (1, 1) stays (1, 1) although its length of
        // 1.41 counts as 1 for the speed.
        EXPECT_EQ(Get<glm::vec3>(last.parameters, 0), glm::vec3(row.x, 0.0f, row.z));
        EXPECT_NEAR(Get<float>(last.parameters, 0), row.speed, 1e-5) << row.x << ", " << row.z;
    }
}

TEST_F(WalkerHandlerTest, AJumpRisesItsHeightThenLandsAndOnlyThenAllowsTheNext) {
    const float floorHeight = unit->Position().y;
    // Holding or releasing Jump starts nothing.
    Press(ButtonKey::Jump, ButtonMode::Press);
    // Only Down starts a jump.
    Press(ButtonKey::Jump, ButtonMode::Up);
    EXPECT_FALSE(handler->Jumping());
    Press(ButtonKey::Jump, ButtonMode::Down);
    EXPECT_TRUE(handler->Jumping());
    // Start is sent by the press itself, before any frame has run.
    EXPECT_EQ(Phases(), (std::vector<int>{0}));
    float highest = floorHeight;
    bool airAtHeight = false;
    // The limit of 300 frames, 5 s, ends the loop if the jump never does; the check after it then
    // fails.
    for (int frame = 0; frame < 300 && handler->Jumping(); ++frame) {
        // The count before the step tells whether this very frame sent a new phase.
        const size_t before = Phases().size();
        Step();
        // Updated before the Air check, so that the climb of the current frame counts.
        highest = std::max(highest, unit->Position().y);
        if (Phases().size() > before && Phases().back() == 1) airAtHeight = highest - floorHeight >= handler->jumpHeight;
        // A second press during the jump is ignored.
        if (frame == 5) Press(ButtonKey::Jump, ButtonMode::Down);
    }
    EXPECT_FALSE(handler->Jumping());
    // A single 0 also shows that the press in frame 5 did not start a second jump.
    EXPECT_EQ(Phases(), (std::vector<int>{0, 1, 2, -1}));
    EXPECT_TRUE(airAtHeight) << "Air comes once the jump height is climbed";
    // The position is read in the frame in which the jump ended, so this bounds how high the unit
    // may still be at that moment.
    EXPECT_LT(unit->Position().y - floorHeight, 0.3f) << "Land comes near the ground";
    // The next jump may start.
    Press(ButtonKey::Jump, ButtonMode::Down);
    EXPECT_TRUE(handler->Jumping());
}

TEST_F(WalkerHandlerTest, AUnitAboveTheGroundIsPressedDown) {
    // With gravity off and the velocity at zero, a downward speed can only come from the handler.
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f));
    unit->SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    Step(2); // at least one physics step
    EXPECT_LT(body->Velocity().y, -1.0f) << "feet 3 above the ground are pressed down every step";
    const float y = unit->Position().y;
    EXPECT_LT(y, 3.0f);
}

TEST_F(WalkerHandlerTest, EachWeaponUseRestartsAOneFramePulseOfShootStateOne) {
    // The use itself sends 0, which resets the state; the 1 follows in the next frame.
    handler->Reaction(Message::WeaponUsed, {});
    EXPECT_EQ(Requests(watcher), (std::vector<std::string>{"Shoot 0"}));
    Step();
    EXPECT_EQ(Requests(watcher), (std::vector<std::string>{"Shoot 0", "Shoot 1"}));
    // This use comes while the state is still 1. It sends 0 at once, then the two frames send 1
    // and 0, which ends the pulse. The final 0 was missing after the first use because only one
    // frame had run.
    handler->Reaction(Message::WeaponUsed, {});
    Step(2);
    EXPECT_EQ(Requests(watcher), (std::vector<std::string>{"Shoot 0", "Shoot 1", "Shoot 0", "Shoot 1", "Shoot 0"}));
}

TEST_F(WalkerHandlerTest, AJumpCutShortByHidingTheUnitLeavesNoRiseBehind) {
    Press(ButtonKey::Jump, ButtonMode::Down);
    // Two frames in, the jump is under way when the unit is hidden.
    Step(2);
    unit->SetActive(false);
    unit->SetActive(true);
    EXPECT_FALSE(handler->Jumping());
    // Checked apart from Jumping, since a rise left over would belong to a jump that no longer
    // exists.
    EXPECT_FALSE(handler->Rising());
    // A new jump starts although the old one never landed.
    Press(ButtonKey::Jump, ButtonMode::Down);
    EXPECT_TRUE(handler->Jumping());
}

// ---- the direct-input handler ----

TEST_F(WalkerHandlerTest, TheDirectInputHandlerTurnsButtonsIntoRequestsWithoutJumping) {
    // This handler has its own object and its own watcher, so the walker's messages do not reach
    // the list.
    auto* direct = world.CreateObject("Direct")->AddComponent<Qorv::AnimatorDirectInputHandler>();
    BusWatcher heard;
    direct->AddSubscriber(&heard);
    // Sit and Use are held here: Down gives true and Up gives false, unlike the walker's switch.
    // The releases of Tab and Reload, the Jump press and the held Fire1 add nothing, so thirteen
    // button events and one hit make ten requests.
    const std::pair<ButtonKey, ButtonMode> presses[] = {
        {ButtonKey::Fire1, ButtonMode::Down}, {ButtonKey::Fire1, ButtonMode::Up},     {ButtonKey::Sit, ButtonMode::Down},
        {ButtonKey::Sit, ButtonMode::Up},     {ButtonKey::Use, ButtonMode::Down},     {ButtonKey::Use, ButtonMode::Up},
        {ButtonKey::Tab, ButtonMode::Down},   {ButtonKey::Tab, ButtonMode::Up},       {ButtonKey::Grenade, ButtonMode::Down},
        {ButtonKey::Reload, ButtonMode::Down}, {ButtonKey::Reload, ButtonMode::Up},   {ButtonKey::Jump, ButtonMode::Down},
        {ButtonKey::Fire1, ButtonMode::Press},
    };
    for (const auto& [key, mode] : presses) direct->Reaction(Message::Button, {key, mode});
    direct->Reaction(Message::Hit, {});
    EXPECT_EQ(Requests(heard), (std::vector<std::string>{"Shoot 1", "Shoot 0", "Crouch true", "Crouch", "Climb true",
                                                         "Climb", "State 1", "Grenade 1", "Reload true", "Hit"}));
    // No frame has run, so the watcher holds just the ten requests, and index 4 is "Climb true".
    // Besides its bool it carries a float direction.
    const auto& climb = heard.received[4].parameters;
    EXPECT_FLOAT_EQ(Get<float>(climb, 0), 1.0f);
}

// ---- the networked handler ----

TEST_F(WalkerHandlerTest, TheNetworkedHandlerScalesRemoteMotion) {
    auto* remote = world.CreateObject("Remote")->AddComponent<Qorv::NET::AnimatorHandler>();
    BusWatcher heard;
    remote->AddSubscriber(&heard);
    struct Row {
        float unitsPerSecond;
        float speed;
    };
    // The speed is 0.33 of the incoming length, capped at 0.6 and dropped to 0 when very small:
    // 1.5 gives 0.495, 3 gives 0.6 instead of 0.99, and 0.1 gives 0 instead of 0.033.
    for (const Row& row : {Row{1.5f, 0.495f}, Row{3.0f, 0.6f}, Row{0.1f, 0.0f}, Row{0.0f, 0.0f}}) {
        remote->Reaction(Message::Movement, {glm::vec3(row.unitsPerSecond, 0.0f, 0.0f)});
        // Cleared after the message goes in, so that the count covers what the frame itself sends.
        heard.received.clear();
        Step();
        ASSERT_EQ(heard.Count(Message::Movement), 1u);
        const auto& move = heard.received[0].parameters;
        EXPECT_NEAR(Get<float>(move, 0), row.speed, 1e-5) << row.unitsPerSecond;
        // The vector is scaled by the same 0.33 but neither capped nor dropped: 3 gives 0.99 while
        // its speed is 0.6.
        EXPECT_NEAR(Get<glm::vec3>(move, 0).x, row.unitsPerSecond * 0.33f, 1e-5);
        EXPECT_EQ(heard.Count(Message::Aiming), 0u) << "no identity, no aim";
    }
    heard.received.clear();
    remote->Reaction(Message::WeaponUsed, {2});
    remote->Reaction(Message::WeaponUsed, {3});
    remote->Reaction(Message::Destroy, {});
    remote->Reaction(Message::Respawn, {7});
    // Each of the four messages is answered at once by one message, and the checks below rely on
    // that order.
    ASSERT_EQ(heard.received.size(), 4u);
    // The incoming ints come out as the typed weapon class: 2 is HandGun and 3 is AssaultRifle.
    EXPECT_EQ(Get<Qorv::WeaponClass>(heard.received[0].parameters, 0), Qorv::WeaponClass::HandGun);
    EXPECT_EQ(Get<Qorv::WeaponClass>(heard.received[1].parameters, 0), Qorv::WeaponClass::AssaultRifle);
    EXPECT_EQ(Get<Qorv::DestroyType>(heard.received[2].parameters, 0), Qorv::DestroyType::Animator);
    // The 7 that came with the respawn is not passed on.
    EXPECT_EQ(heard.received[3].parameters.Size(), 0u);
    EXPECT_TRUE(log.Contains("Remote WeaponUsed: 2"));
}

TEST_F(WalkerHandlerTest, ControllersMayHookTheEventsHandlerOnTheirStates) {
    // The controller below names its behaviour by text, so the component types are registered
    // before it is read.
    Qorv::RegisterActionComponents();
    auto parsed = Engine::Json::Parse(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"name": "Base", "states": [
          {"name": "Idle", "behaviours": ["AnimatorEventsHandler"], "transitions": [
            {"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
          {"name": "Run", "behaviours": ["AnimatorEventsHandler"]}]}]})");
    auto* animator = world.CreateObject("Rig")->AddComponent<Engine::Animator>();
    animator->SetController(Engine::AnimatorController::FromDict(*parsed->AsDict(), "Rig"));
    // Index 1 is the Run state; its behaviour must have survived the reading.
    ASSERT_EQ(animator->Controller()->Layers()[0].states[1].behaviours.size(), 1u);
    EXPECT_NE(animator->GetBehaviour<Qorv::AnimatorEventsHandler>(), nullptr);
    // It adds nothing to the states' enter and exit: the machine runs as without it.
    animator->SetTrigger("Go");
    // One frame is enough for the trigger to carry the machine from Idle to Run.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Run");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
