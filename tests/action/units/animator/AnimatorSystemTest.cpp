// The animator system: each rig's parameter set driven through the unit's animation messages,
// checked against a controller that has exactly the rig's parameter names (a misspelt name warns
// and changes nothing), the death poses, the speed sent only on change, a system without a set,
// and the older hit-points animators with their hit pulse.

#include "tests/action/units/animator/RigDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/animator/AnimatorAnimation.h"
#include "action/units/animator/AnimatorSimple.h"
#include "action/units/animator/AnimatorSwitcher.h"
#include "action/units/animator/AnimatorSystem.h"
#include "action/units/animator/AnimatorSystemSimple.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/contracts/AnimationType.h"
#include "data/contracts/WeaponClass.h"
#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine::Animator;
using Engine::LogLevel;
using Qorv::AnimationType;
using Qorv::AnimatorLogicType;
using Qorv::AnimatorSystemBase;
using Qorv::Message;
using Qorv::MessageParameters;
using QorvAnimatorTest::RigController;

// The parameter names of each rig, as its assets spell them.
const std::vector<std::pair<std::string, std::string>> kAnimsetPro = {
    {"InputMagnitude", "Float"}, {"InputAngle", "Float"},   {"Horizontal", "Float"}, {"Vertical", "Float"},
    {"WalkStartAngle", "Float"}, {"WalkStopAngle", "Float"}, {"IsStopRU", "Bool"},   {"HorAimAngle", "Float"},
    {"WeaponClass", "Int"},      {"Crouch", "Bool"},         {"IsReload", "Bool"},   {"IsDead", "Bool"},
    {"IsHit1", "Bool"},          {"Jump", "Trigger"},
};
// The number sent with a Jump, State or Shoot request lands in AirState, State or ShootState.
// Death is a float that holds a pose, 0 to 4, or -1 for a living unit. Reload is a trigger here,
// where the other rig has a bool named IsReload.
const std::vector<std::pair<std::string, std::string>> kToonSoldiers = {
    {"Speed", "Float"},    {"Vertical", "Float"}, {"Horizontal", "Float"},   {"WeaponClass", "Int"},
    {"Crouch", "Bool"},    {"Reload", "Trigger"}, {"Death", "Float"},        {"Hit", "Trigger"},
    {"AirState", "Int"},   {"State", "Int"},      {"ShootState", "Int"},     {"Grenade", "Trigger"},
    {"Climb", "Bool"},     {"ClimbDirection", "Float"},
};

// Tests call Unit first: it makes the rig and fills the two pointers, which are null until then.
// After that they send messages to the system and read the result from the animator.
class AnimatorSystemTest : public QorvTest::CoreFixture {
protected:
    // A unit whose system gets the type before it starts, as the unit loaders do it.
    AnimatorSystemBase* Unit(AnimatorLogicType type, const std::vector<std::pair<std::string, std::string>>& rig) {
        // The controller declares just the names in the given list, so a write to any other name
        // shows up as a warning.
        unit = world.CreateObject("Soldier");
        animator = unit->AddComponent<Animator>();
        animator->SetController(RigController(rig));
        auto* system = unit->AddComponent<AnimatorSystemBase>();
        system->SetLogicType(type);
        // This frame starts the system with the type it was given; a type set later is not bound
        // to it.
        Step();
        return system;
    }
    // Called at the end of a test to prove that the names the rig wrote exist in its controller.
    // The count makes the check; the loop prints the text of each warning, so that a failure names
    // the wrong parameter.
    void ExpectNoWarnings() {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        for (const auto& e : log.Entries())
            if (e.level == LogLevel::Warning) ADD_FAILURE() << e.text;
    }

    Engine::SceneObject* unit = nullptr;
    Animator* animator = nullptr;
};

// One line of a table test: the message goes into the system and expect reads the animator
// straight afterwards. No frame runs in between, so a trigger is still set when it is read.
struct Row {
    const char* what;
    Message message;
    MessageParameters parameters;
    std::function<void(Animator&)> expect;
};

TEST_F(AnimatorSystemTest, ToonSoldiersSetTheirParametersByName) {
    auto* system = Unit(AnimatorLogicType::ToonSoldiers, kToonSoldiers);
    // The rows share one system and one animator, so what a row sets is still there for the later
    // ones. An empty WeaponUsed gives weapon class 1.
    const Row rows[] = {
        {"weapon used", Message::WeaponUsed, {}, [](Animator& a) { EXPECT_EQ(a.GetInteger("WeaponClass"), 1); }},
        {"crouch", Message::AnimationRequest, {AnimationType::Crouch, true},
         [](Animator& a) { EXPECT_TRUE(a.GetBool("Crouch")); }},
        {"reload", Message::AnimationRequest, {AnimationType::Reload, true},
         [](Animator& a) { EXPECT_TRUE(a.GetTrigger("Reload")); }},
        {"hit", Message::AnimationRequest, {AnimationType::Hit}, [](Animator& a) { EXPECT_TRUE(a.GetTrigger("Hit")); }},
        {"grenade", Message::AnimationRequest, {AnimationType::Grenade, 1},
         [](Animator& a) { EXPECT_TRUE(a.GetTrigger("Grenade")); }},
        {"jump phase", Message::AnimationRequest, {AnimationType::Jump, 1},
         [](Animator& a) { EXPECT_EQ(a.GetInteger("AirState"), 1); }},
        {"stance", Message::AnimationRequest, {AnimationType::State, 1}, [](Animator& a) { EXPECT_EQ(a.GetInteger("State"), 1); }},
        {"shoot", Message::AnimationRequest, {AnimationType::Shoot, 1},
         [](Animator& a) { EXPECT_EQ(a.GetInteger("ShootState"), 1); }},
        {"climb", Message::AnimationRequest, {AnimationType::Climb, true, 0.5f},
         [](Animator& a) {
             // The bool and the float of one request fill two parameters.
             EXPECT_TRUE(a.GetBool("Climb"));
             EXPECT_FLOAT_EQ(a.GetFloat("ClimbDirection"), 0.5f);
         }},
        {"respawn", Message::Respawn, {}, [](Animator& a) { EXPECT_FLOAT_EQ(a.GetFloat("Death"), -1.0f); }},
        // Walking back and to the right: the side step is mirrored so the legs cross the right way.
        {"move back right", Message::Movement, {glm::vec3(3.0f, 0.0f, -4.0f), 2.0f},
         [](Animator& a) {
             // The speed is the float of the message, not the length of the vector.
             EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 2.0f);
             // The direction is divided by its length of 5: -4 / 5 gives -0.8 forward. The side
             // step of 3 / 5 = 0.6 turns into -0.6 because the unit walks backwards. In the next
             // row z is slightly positive, so nothing is mirrored and 1 / 1.00125 gives 0.9988.
             EXPECT_FLOAT_EQ(a.GetFloat("Vertical"), -0.8f);
             EXPECT_FLOAT_EQ(a.GetFloat("Horizontal"), -0.6f);
         }},
        {"move sideways", Message::Movement, {glm::vec3(1.0f, 0.0f, 0.05f), 1.0f},
         [](Animator& a) { EXPECT_NEAR(a.GetFloat("Horizontal"), 0.9988f, 1e-3); }},
        // None, Move and Attack requests change nothing.
        {"attack", Message::AnimationRequest, {AnimationType::Attack, 7}, [](Animator& a) {
             // The 1 comes from the "stance" row above; had the attack been written here, the 7
             // would show.
             EXPECT_EQ(a.GetInteger("State"), 1);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        system->Reaction(row.message, row.parameters);
        row.expect(*animator);
    }
    ExpectNoWarnings();
}

TEST_F(AnimatorSystemTest, ToonSoldiersDieInOneOfFivePosesAndLiveAgainAtMinusOne) {
    auto* system = Unit(AnimatorLogicType::ToonSoldiers, kToonSoldiers);
    // A fixed seed makes the draws the same in each run, so the test cannot fail by chance.
    Engine::Random::Seed(7);
    // Floats can be compared exactly here because the poses are small whole numbers.
    std::set<float> poses;
    for (int i = 0; i < 100; ++i) {
        // The pose is drawn anew with each Destroy, and a hundred draws give all five a chance to
        // come up.
        system->Reaction(Message::Destroy, {});
        poses.insert(animator->GetFloat("Death"));
        // This takes the request route to the respawn; the table test above uses the Respawn
        // message. Both put Death back to -1.
        system->Reaction(Message::AnimationRequest, {AnimationType::Respawn});
        EXPECT_FLOAT_EQ(animator->GetFloat("Death"), -1.0f);
    }
    // Equality of the sets shows two things: each of the five poses was drawn, and no other value
    // was.
    EXPECT_EQ(poses, (std::set<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
    // The unit's own name begins these lines, so the log tells whose death or respawn it was.
    EXPECT_TRUE(log.Contains("Soldier Death", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Death: ", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Soldier Respawn", LogLevel::Info));
    ExpectNoWarnings();
}

TEST_F(AnimatorSystemTest, TheRifleRigTakesMovementAsMagnitudeAndAngles) {
    auto* system = Unit(AnimatorLogicType::RifleAnimsetPro, kAnimsetPro);
    // The unit faces +z; moving along +x is 90 degrees to its right.
    system->Reaction(Message::Movement, {glm::vec3(2.0f, 5.0f, 0.0f), 1.0f});
    // The magnitude is the float of the message, 1, although the vector is longer.
    EXPECT_FLOAT_EQ(animator->GetFloat("InputMagnitude"), 1.0f);
    // In this rig's movement angles right is negative and left is positive; the aim angle in the
    // aiming test below counts right as positive.
    EXPECT_NEAR(animator->GetFloat("InputAngle"), -90.0f, 1e-4);
    // The side part is passed on undivided, 2 and not 1, and the height of 5 in the vector plays
    // no part.
    EXPECT_NEAR(animator->GetFloat("Horizontal"), 2.0f, 1e-5);
    EXPECT_NEAR(animator->GetFloat("Vertical"), 0.0f, 1e-5);
    // While the unit moves, the start angle follows the input angle.
    EXPECT_NEAR(animator->GetFloat("WalkStartAngle"), -90.0f, 1e-4);
    EXPECT_FALSE(animator->GetBool("IsStopRU"));
    // At 0.05 the unit stands: the stop angle takes the turn, the start angle keeps its value.
    system->Reaction(Message::Movement, {glm::vec3(-1.0f, 0.0f, 0.0f), 0.05f});
    // Moving along -x is 90 degrees to the left, which is +90 here. The -90 of the start angle
    // dates from the first message.
    EXPECT_NEAR(animator->GetFloat("WalkStopAngle"), 90.0f, 1e-4);
    EXPECT_NEAR(animator->GetFloat("WalkStartAngle"), -90.0f, 1e-4);
    EXPECT_TRUE(animator->GetBool("IsStopRU"));

    // The order matters for the last two rows: the respawn's false means something only because
    // the death row has set IsDead to true.
    const Row rows[] = {
        {"weapon", Message::WeaponUsed, {}, [](Animator& a) { EXPECT_EQ(a.GetInteger("WeaponClass"), 1); }},
        {"crouch", Message::AnimationRequest, {AnimationType::Crouch, true}, [](Animator& a) { EXPECT_TRUE(a.GetBool("Crouch")); }},
        {"reload", Message::AnimationRequest, {AnimationType::Reload, true}, [](Animator& a) { EXPECT_TRUE(a.GetBool("IsReload")); }},
        {"jump", Message::AnimationRequest, {AnimationType::Jump, 0}, [](Animator& a) { EXPECT_TRUE(a.GetTrigger("Jump")); }},
        {"death", Message::Destroy, {}, [](Animator& a) { EXPECT_TRUE(a.GetBool("IsDead")); }},
        {"respawn", Message::Respawn, {}, [](Animator& a) { EXPECT_FALSE(a.GetBool("IsDead")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        system->Reaction(row.message, row.parameters);
        row.expect(*animator);
    }
    // A hit only ever clears "IsHit1" on this rig.
    animator->SetBool("IsHit1", true);
    // The bool was set by hand first; since it starts as false, the clearing would otherwise not
    // be seen.
    system->Reaction(Message::AnimationRequest, {AnimationType::Hit});
    EXPECT_FALSE(animator->GetBool("IsHit1"));
    ExpectNoWarnings();
}

TEST_F(AnimatorSystemTest, TheSimplePackSendsTheSpeedOnlyWhenItChanges) {
    // Speed_f is the single parameter of this controller, so a write to any other name would fail
    // the warning check at the end.
    auto* system = Unit(AnimatorLogicType::SimplePack, {{"Speed_f", "Float"}});
    // A mark the rig would overwrite: it stays while nothing is sent.
    animator->SetFloat("Speed_f", 9.0f);
    // A system that has sent nothing yet behaves as if it had sent 0, so this message counts as no
    // change and the mark of 9 stays.
    system->Reaction(Message::Movement, {glm::vec3(0.0f, 0.0f, 1.0f), 0.0f});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed_f"), 9.0f) << "the first speed 0 is the remembered one";
    // 0.3 differs from the remembered 0, so it is sent and remembered in its turn.
    system->Reaction(Message::Movement, {glm::vec3(0.0f, 0.0f, 1.0f), 0.3f});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed_f"), 0.3f);
    // The mark is set again: a repeated 0.3 would overwrite it if the rig sent it.
    animator->SetFloat("Speed_f", 9.0f);
    system->Reaction(Message::Movement, {glm::vec3(0.0f, 0.0f, 1.0f), 0.3f});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed_f"), 9.0f);
    ExpectNoWarnings();
}

TEST_F(AnimatorSystemTest, TheClipPlayerRunsAboveHalfSpeedAndPlaysOnlyOnChange) {
    unit = world.CreateObject("Old");
    // This rig plays named clips through an Animation component and has no Animator or controller
    // at all.
    auto* clips = unit->AddComponent<Engine::Animation>();
    for (const char* name : {"idle", "walk", "run"}) clips->AddClip(name, 1.0f, true);
    auto* system = unit->AddComponent<AnimatorSystemBase>();
    // The clips are handed over before the type is set and before the first frame starts the
    // system.
    system->animation = clips;
    system->SetLogicType(AnimatorLogicType::Animation);
    Step();
    struct Speed {
        float speed;
        const char* playing;
    };
    // The limit is strict: 0.5 still walks and 0.51 runs. Any speed above 0 up to that limit
    // walks, and 0 is idle. The last row leaves 0.2 as the remembered speed, which the check after
    // the loop needs.
    for (const Speed& s : {Speed{0.5f, "walk"}, Speed{0.51f, "run"}, Speed{0.0f, "idle"}, Speed{0.2f, "walk"}}) {
        // Move is called directly, so this test does not depend on how a Movement message is read.
        system->Move(glm::vec3(0.0f, 0.0f, 1.0f), s.speed);
        EXPECT_TRUE(clips->IsPlaying(s.playing)) << s.speed;
    }
    // The same speed again plays nothing: a clip played meanwhile stays.
    clips->Play("idle");
    // Had the repeated 0.2 been played, "walk" would have replaced the clip started by hand.
    system->Move(glm::vec3(0.0f, 0.0f, 1.0f), 0.2f);
    EXPECT_TRUE(clips->IsPlaying("idle"));
}

TEST_F(AnimatorSystemTest, WithoutAParameterSetOrOneMadeAfterTheStartNothingChanges) {
    // None from the start: no set at all.
    unit = world.CreateObject("Plain");
    // The unit is inactive while it is put together, so the system does not start before its type
    // is None.
    unit->SetActive(false);
    animator = unit->AddComponent<Animator>();
    animator->SetController(RigController(kToonSoldiers));
    auto* none = unit->AddComponent<AnimatorSystemBase>();
    // The field is written directly; SetLogicType with None is the other case, tried at the end of
    // this test.
    none->logicType = AnimatorLogicType::None;
    unit->SetActive(true);
    Step();
    EXPECT_EQ(none->AnimatorLogic(), nullptr);
    // Requests and a death must pass through a system without a set and leave the animator as it
    // was.
    none->Reaction(Message::AnimationRequest, {AnimationType::State, 1});
    none->Reaction(Message::Destroy, {});
    EXPECT_EQ(animator->GetInteger("State"), 0);

    // A type set after the start gives a set that never met its system.
    auto* late = Unit(AnimatorLogicType::ToonSoldiers, kToonSoldiers);
    // Unit has already run a frame, so the system has started. This second call replaces its
    // working set with a fresh one that was not bound at the start, and the request below changes
    // nothing.
    late->SetLogicType(AnimatorLogicType::ToonSoldiers);
    late->Reaction(Message::AnimationRequest, {AnimationType::State, 1});
    EXPECT_EQ(animator->GetInteger("State"), 0);
    // Setting None keeps the set it had.
    late->SetLogicType(AnimatorLogicType::None);
    // So None after a type is not the same as None from the start, where AnimatorLogic was null.
    EXPECT_NE(late->AnimatorLogic(), nullptr);
}

TEST_F(AnimatorSystemTest, AimingReachesTheRigOnlyWhileACameraSeesTheUnit) {
    // A body the camera can see, on a child of the unit.
    unit = world.CreateObject("Soldier");
    // The renderer sits on the child, while the system is added to the parent: the search has to
    // go down the hierarchy.
    Engine::SceneObject* body = world.CreateObject("Body");
    body->SetParent(unit);
    body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::Create(Engine::PrimitiveType::Cube));
    body->AddComponent<Engine::MeshRenderer>();
    animator = unit->AddComponent<Animator>();
    animator->SetController(RigController(kAnimsetPro));
    auto* system = unit->AddComponent<AnimatorSystemBase>();
    // No frame has run yet, so the renderer was found when the component was added. The body
    // therefore has to exist before the system.
    ASSERT_EQ(system->UnitRenderer(), body->GetComponent<Engine::Renderer>());
    Engine::SceneObject* eye = world.CreateObject("Camera");
    // From z = -10 the camera looks along +z and has the body at the origin in view.
    eye->SetPosition(glm::vec3(0.0f, 1.0f, -10.0f));
    auto* camera = eye->AddComponent<Engine::Camera>();
    Step();

    const glm::vec3 right(10.0f, 0.0f, 0.0f);
    // Seen: the rig takes the aim (90 degrees to the right of its forward axis).
    system->Reaction(Message::Aiming, {right});
    // The point lies along +x and the unit faces +z, which makes a quarter turn to the right,
    // positive in this parameter.
    EXPECT_NEAR(animator->GetFloat("HorAimAngle"), 90.0f, 1e-3);
    EXPECT_EQ(system->Point(), right);
    // Unseen (the camera looks away, or is off): the point is kept, the rig hears nothing.
    animator->SetFloat("HorAimAngle", 0.0f);
    // Half a turn about the up axis points the camera away from the unit. HorAimAngle was put to 0
    // just before, so that a write would be noticed.
    eye->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 left(-10.0f, 0.0f, 0.0f);
    // The aim comes as an animation request this time, and it reaches the same point as the Aiming
    // message.
    system->Reaction(Message::AnimationRequest, {AnimationType::Aiming, left});
    EXPECT_FLOAT_EQ(animator->GetFloat("HorAimAngle"), 0.0f);
    EXPECT_EQ(system->Point(), left);
    // The camera looks at the unit again before it is switched off, so that the disabled state
    // alone is what stops the aim.
    eye->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera->SetEnabled(false);
    system->Reaction(Message::Aiming, {left});
    EXPECT_FLOAT_EQ(animator->GetFloat("HorAimAngle"), 0.0f);
    camera->SetEnabled(true);
    // The kept point is not sent to the rig by itself when the camera returns; a new message
    // brings the -90. None of these changes needs a frame: the next message already follows them.
    system->Reaction(Message::Aiming, {left});
    EXPECT_NEAR(animator->GetFloat("HorAimAngle"), -90.0f, 1e-3);
}

TEST_F(AnimatorSystemTest, ToonSoldiersTurnTowardsTheAimAtTheirTurningRate) {
    auto* system = Unit(AnimatorLogicType::ToonSoldiers, kToonSoldiers);
    // Unit made its system before there was anything to render, so that system has no renderer and
    // the aim would not reach the rig.
    unit->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::Create(Engine::PrimitiveType::Cube));
    unit->AddComponent<Engine::MeshRenderer>();
    // The renderer is found when the system is created: a unit made again takes it.
    world.DestroyImmediate(system);
    system = unit->AddComponent<AnimatorSystemBase>();
    // The new component knows nothing of the old one's type, and it must have one before the frame
    // below starts it.
    system->SetLogicType(AnimatorLogicType::ToonSoldiers);
    Engine::SceneObject* eye = world.CreateObject("Camera");
    eye->SetPosition(glm::vec3(0.0f, 1.0f, -10.0f));
    eye->AddComponent<Engine::Camera>();
    Step();
    // Factor angularSpd x dt = 2 / 60 of the way from facing +z to facing +x (90 degrees) a frame.
    for (int frame = 1; frame <= 3; ++frame) {
        // No frame runs inside the loop: each message by itself turns the unit by one share, using
        // the time of the last frame. The height of 3 is there to show that it does not tilt the
        // unit.
        system->Reaction(Message::Aiming, {glm::vec3(10.0f, 3.0f, 0.0f)});
        const glm::vec3 forward = unit->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // With x first and z second the angle is 0 when facing +z and 90 when facing +x.
        const float turned = glm::degrees(std::atan2(forward.x, forward.z));
        // Each message leaves 29/30 of the angle that remained, so the turn slows down as it nears
        // the aim: 3.0 degrees after the first, 5.9 after the second and 8.7 after the third.
        const float expected = 90.0f * (1.0f - std::pow(1.0f - 2.0f / 60.0f, static_cast<float>(frame)));
        EXPECT_NEAR(turned, expected, 0.05f) << frame;
        EXPECT_NEAR(forward.y, 0.0f, 1e-5) << "the unit turns about the up axis only";
    }
}

// ---- the hit-points animators ----

class HitPointsAnimatorTest : public QorvTest::CoreFixture {
protected:
    // The system type is a template argument because the two animators under test are separate
    // classes. Calling it again makes a new unit and points the three members at that one.
    template <class System>
    System* Unit(const std::vector<std::pair<std::string, std::string>>& rig) {
        unit = world.CreateObject("Walker");
        animator = unit->AddComponent<Animator>();
        animator->SetController(RigController(rig));
        hitPoints = unit->AddComponent<QorvAnimatorTest::HitPointsStandIn>();
        auto* system = unit->AddComponent<System>();
        Step();
        return system;
    }
    Engine::SceneObject* unit = nullptr;
    Animator* animator = nullptr;
    QorvAnimatorTest::HitPointsStandIn* hitPoints = nullptr;
};

TEST_F(HitPointsAnimatorTest, AHitPulsesItsBoolForAFifthOfASecondAndTheFirstPulseEndsIt) {
    // The rigs differ in their class and in the names of their bools but share the timing, so one
    // sequence of checks serves both.
    struct Rig {
        const char* name;
        std::function<void()> make;
        const char* hit;
        const char* dead;
    };
    // The lambdas drop the system that Unit returns; the test works through the hitPoints and
    // animator members, which make() renews for each rig.
    const Rig rigs[] = {
        {"rifle", [this] { Unit<Qorv::AnimatorSystem>({{"IsHit1", "Bool"}, {"IsDead", "Bool"}}); }, "IsHit1", "IsDead"},
        {"walker", [this] { Unit<Qorv::AnimatorSystemSimple>({{"Hit", "Bool"}, {"Dead", "Bool"}}); }, "Hit", "Dead"},
    };
    for (const Rig& rig : rigs) {
        SCOPED_TRACE(rig.name);
        rig.make();
        hitPoints->Event(Message::Hit, {});
        // The bool is set in the call itself, before a frame runs.
        EXPECT_TRUE(animator->GetBool(rig.hit));
        Step(6); // 0.1 s
        // A second hit 0.1 s into the first pulse does not prolong it: the two pulses run side by
        // side, each with its own end.
        hitPoints->Event(Message::Hit, {});
        Step(5); // 11 frames: just short of 0.2 s
        EXPECT_TRUE(animator->GetBool(rig.hit));
        // That is 13 frames or 0.217 s after the first hit, and only 0.117 s after the second, yet
        // the bool is cleared.
        Step(2); // past 0.2 s after the first hit
        EXPECT_FALSE(animator->GetBool(rig.hit));
        // Set by hand to make the end of the second pulse visible. It is due 0.3 s after the first
        // hit, at frame 18, and the six frames below reach frame 19.
        animator->SetBool(rig.hit, true);
        Step(6); // the second pulse ends too
        EXPECT_FALSE(animator->GetBool(rig.hit));
        // Death goes into a bool of its own and needs no pulse.
        hitPoints->Event(Message::Destroy, {});
        EXPECT_TRUE(animator->GetBool(rig.dead));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(HitPointsAnimatorTest, TheRifleAnimatorFollowsTheVerticalAimOnlyWithinEightyFiveDegrees) {
    // InputMagnitude is declared and left at 0, which is what makes the unit count as standing.
    Unit<Qorv::AnimatorSystem>({{"InputMagnitude", "Float"}, {"HorAimAngle", "Float"}, {"VerAimAngle", "Float"},
                                {"Speed", "Float"}, {"Angle", "Float"}});
    // Standing (InputMagnitude 0): the root does not turn.
    hitPoints->Event(Message::Aiming, {glm::vec3(0.0f, 10.0f, 10.0f)});
    // The point is straight ahead and as high as it is far, so the horizontal angle is 0 and the
    // vertical one 45 degrees.
    EXPECT_NEAR(animator->GetFloat("HorAimAngle"), 0.0f, 1e-4);
    // Kept to compare with later; the next check takes its size only, so the test leaves the sign
    // open.
    const float up = animator->GetFloat("VerAimAngle");
    EXPECT_NEAR(std::abs(up), 45.0f, 1e-3);
    // Both points lie beyond 85 degrees, the first at 90 and the second at about 96, slightly
    // behind the unit. Their heights of 3 and -3 would each give another vertical angle if it were
    // still followed.
    for (const glm::vec3 side : {glm::vec3(10.0f, 3.0f, 0.0f), glm::vec3(10.0f, -3.0f, -1.0f)}) {
        hitPoints->Event(Message::Aiming, {side});
        // The horizontal angle is still written beyond the limit; just the vertical one keeps its
        // last value.
        EXPECT_GE(std::abs(animator->GetFloat("HorAimAngle")), 85.0f);
        EXPECT_FLOAT_EQ(animator->GetFloat("VerAimAngle"), up);
    }
    // Exact equality is right here: the root must not have been turned at all, not even slightly.
    EXPECT_EQ(unit->Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hitPoints->Event(Message::Movement, {glm::vec3(0.0f, 0.0f, 3.0f), 1.5f});
    // The speed is the float of the message, 1.5, and not the vector's length of 3.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_NEAR(animator->GetFloat("Angle"), 0.0f, 1e-4);
}

TEST_F(HitPointsAnimatorTest, WithoutHitPointsTheAnimatorSaysSoAndHearsNothing) {
    // Unit is not used here because it would add the hit points whose absence is tested.
    unit = world.CreateObject("Walker");
    unit->AddComponent<Animator>();
    unit->AddComponent<Qorv::AnimatorSystem>();
    Step();
    // The name and the text join without a space, and the search needs that exact spelling.
    EXPECT_TRUE(log.Contains("WalkerhitPointsSystem == null!", LogLevel::Error));
}

// ---- the weapon-class switcher ----

TEST_F(AnimatorSystemTest, TheSwitcherSetsOnlyTheLastClassOnceTheRigIsReady) {
    // The rig hangs under the holder, and the log line checked at the end begins with the holder's
    // name, not with "Rig".
    Engine::SceneObject* holder = world.CreateObject("Soldier");
    Engine::SceneObject* rig = world.CreateObject("Rig");
    rig->SetParent(holder);
    // Added before the animator, so it cannot have found one at this point; the check after the
    // first frame shows that it has by then.
    auto* switcher = rig->AddComponent<Qorv::AnimatorSwitcher>();
    auto* rigAnimator = rig->AddComponent<Animator>();
    // Init tells the switcher which message to listen to and which int parameter to set.
    switcher->Init(Message::WeaponChase, "WeaponClass");
    Step();
    ASSERT_EQ(switcher->StateMachine(), rigAnimator);

    // Not ready (no controller yet): None is ignored, two changes leave only the last one waiting.
    switcher->Reaction(Message::WeaponChase, {Qorv::WeaponClass::None});
    switcher->Reaction(Message::WeaponChase, {Qorv::WeaponClass::Shotgun});
    // One slot holds the waiting class, so HandGun takes the place of Shotgun before either was
    // set.
    switcher->Reaction(Message::WeaponChase, {Qorv::WeaponClass::HandGun});
    // This is not the message given to Init, so Rifle must not replace the waiting HandGun.
    switcher->Reaction(Message::WeaponUsed, {Qorv::WeaponClass::Rifle});
    // Waiting may last several frames; the class must not be lost while there is no controller.
    Step(3);
    rigAnimator->SetController(RigController({{"WeaponClass", "Int"}}));
    Step(1);
    // The first frame with a controller does not set the class yet; the second one does.
    EXPECT_EQ(rigAnimator->GetInteger("WeaponClass"), 0);
    Step(1);
    // The parameter takes the number of the enum value.
    EXPECT_EQ(rigAnimator->GetInteger("WeaponClass"), static_cast<int>(Qorv::WeaponClass::HandGun));
    EXPECT_TRUE(log.Contains("Soldier set WeaponClass: HandGun", LogLevel::Info));
    // The log names a class when it is set, so the absence of Shotgun shows that it was never
    // applied, not even for a frame.
    EXPECT_FALSE(log.Contains("Shotgun"));
}

} // namespace
