/*
 * Runs animators in a small world, frame by frame, against controllers written as JSON text, and
 * checks states, fades, events, curves and state behaviours. A test sets parameters or calls Play,
 * steps the world, then reads the state info or what the receivers wrote down. Parameters take
 * effect in the next update, whereas Play changes the current state at once and leaves behaviours
 * to be told later. Callbacks may swap the controller or destroy the unit in the middle of an
 * update, so the tests also cover that order of events. The last tests look at how controllers are
 * parsed and shared as assets.
 */
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdater.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace EngineTest {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::LogLevel;

// A soldier: a base layer that idles, walks and jumps, and an upper layer (weight 0 at first) that
// reloads.
constexpr const char* kSoldier = R"({
  "parameters": [
    {"name": "Speed", "type": "Float"},
    {"name": "Jump", "type": "Trigger"},
    {"name": "Crouch", "type": "Bool"},
    {"name": "State", "type": "Int", "defaultInt": 0},
    {"name": "Reload", "type": "trigger"},
    {"name": "Unused", "type": "Trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 2.0, "loop": true},
    {"name": "Walk", "length": 1.0, "loop": true, "events": [
      {"time": 0.75, "function": "PlayFootStepAudio", "int": 1},
      {"time": 0.25, "function": "PlayFootStepAudio"}]},
    {"name": "Jump", "length": 0.5, "events": [{"time": 0.0, "function": "JumpStart"}]},
    {"name": "Crouch", "length": 1.0, "loop": true},
    {"name": "Reload", "length": 1.0, "events": [{"time": 0.5, "function": "GetCage", "string": "cage"}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "Idle", "tag": "Calm", "transitions": [
        {"to": "Walk", "duration": 0.25, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
        {"to": "Crouch", "conditions": [{"parameter": "Crouch", "mode": "If"}, {"parameter": "State", "mode": "Equals", "threshold": 1}]}]},
      {"name": "Walk", "clip": "Walk", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
      {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Crouch", "clip": "Crouch", "speed": 2.0, "transitions": [
        {"to": "Idle", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Crouch", "mode": "IfNot"}]}]}],
     "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
    {"name": "Upper", "weight": 0.0, "ikPass": true, "states": [
      {"name": "Empty"},
      {"name": "Reload", "clip": "Reload", "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1.0}]}],
     "anyState": [{"to": "Reload", "conditions": [{"parameter": "Reload", "mode": "If"}]}]}
  ]
})";

std::shared_ptr<AnimatorController> Controller(const char* text, const char* name = "Soldier") {
    auto parsed = Engine::Json::Parse(text);
    EXPECT_TRUE(parsed && parsed->AsDict());
    // The name is what later tells a swapped-in controller from the one set up, through
    // Controller()->Name().
    return AnimatorController::FromDict(*parsed->AsDict(), name);
}

// Writes down every clip event it is given: function, int argument and the frame.
class EventLog : public Engine::Behaviour, public Engine::IAnimationEventReceiver, public Engine::IAnimatorIKReceiver {
public:
    // The names this receiver answers to. A test that clears the list turns every event into one
    // that nobody takes.
    std::vector<std::string> functions{"PlayFootStepAudio", "JumpStart", "GetCage"};
    std::vector<std::tuple<std::string, int, int64_t>> events;
    std::vector<int> ikPasses;
    // Hooks that let a test act from inside the animator's update, for instance to destroy the
    // unit or swap the controller.
    std::function<void(const Engine::AnimationEvent&)> onEvent;
    std::function<void()> onIK;

    // Returning false tells the animator that the event was not taken, which it may report as
    // having no receiver. The event is written down before the hook runs, because the hook may
    // destroy the unit that holds this component.
    bool OnAnimationEvent(const Engine::AnimationEvent& e) override {
        if (std::find(functions.begin(), functions.end(), e.functionName) == functions.end()) return false;
        events.emplace_back(e.functionName, e.intParameter, Engine::Time::FrameCount());
        if (onEvent) onEvent(e);
        return true;
    }
    void OnIKPass(int layer) override {
        ikPasses.push_back(layer);
        if (onIK) onIK();
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.1;
    // The log is declared before the world, so it already listens while the world and its objects
    // are made, and it is destroyed after them.
    Engine::LogCapture log;
    Engine::World world;
    Engine::SceneObject* unit = world.CreateObject("Soldier");
    Animator* animator = unit->AddComponent<Animator>();
    // The receiver sits on the same object as the animator, which is where the animator's events
    // and IK passes are delivered.
    EventLog* receiver = unit->AddComponent<EventLog>();

    void SetUp() override { animator->SetController(Controller(kSoldier)); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    // Both give an empty name when there is nothing to tell: Current without a controller, Next
    // outside a transition.
    std::string Current(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    std::string Next(int layer = 0) const { return animator->GetNextAnimatorStateInfo(layer).name; }
};

TEST_F(AnimatorTest, ParametersSetInAFrameMoveTheStateMachineAtItsEnd) {
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Calm"));

    // A cross-fade of 0.25 s: the source stays current until it has run.
    animator->SetFloat("Speed", 0.5f);
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Next(), "Walk");
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(2);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The fade starts in the first frame with nothing elapsed. Two more frames make 0.2 s, still
    // short of 0.25, and this one makes 0.3 s. The walk's own time runs from the start of the
    // fade, hence 0.3 of its 1 s loop afterwards.
    Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);

    // Without a duration the destination takes over in the same update.
    animator->SetFloat(Animator::StringToHash("Speed"), 0.0f);
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);

    // Every condition must hold: a bool and an int.
    struct Case {
        bool crouch;
        int state;
        const char* expected;
    };
    // The first two rows each meet one of the two conditions and must stay in Idle. The row that
    // meets both comes last, because the exit time checks below start from Crouch.
    for (const Case& c : {Case{true, 0, "Idle"}, Case{false, 1, "Idle"}, Case{true, 1, "Crouch"}}) {
        animator->SetBool("Crouch", c.crouch);
        animator->SetInteger("State", c.state);
        Step();
        EXPECT_EQ(Current(), c.expected) << c.crouch << " " << c.state;
    }
    // Exit time 0.5 with a condition: the crouch (speed 2) leaves only at the half of a loop once
    // the bool is off.
    animator->SetBool("Crouch", false);
    // At speed 2 a frame of 0.1 s moves the 1 s loop by 0.2, so the three steps read 0.2, 0.4 and
    // 0.6. The bool is off from the first of them, yet the state waits until 0.5 is passed.
    Step();
    EXPECT_EQ(Current(), "Crouch");
    Step();
    EXPECT_EQ(Current(), "Crouch") << "at 0.4 of the loop";
    Step();
    EXPECT_EQ(Current(), "Idle") << "0.6 of the loop passed the exit time";
    // Everything above used known parameters of the right type, so nothing may have been reported.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTest, TriggersStaySetUntilATransitionUsesThem) {
    animator->SetTrigger("Jump");
    animator->SetTrigger("Unused");
    EXPECT_TRUE(animator->GetTrigger("Jump"));
    // Both triggers are set, but only Jump is named by a transition. Taking the transition clears
    // the trigger; one that no transition tests stays set until it is reset by hand.
    Step();
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator->GetTrigger("Jump")) << "the any-state transition used it";
    EXPECT_TRUE(animator->GetTrigger("Unused")) << "no transition tests it";
    // The jump does not restart itself while it plays, and leaves at its exit time (0.5 s).
    Step(4);
    EXPECT_EQ(Current(), "Jump");
    // Jump was entered at time 0, so the four frames before brought it to 0.4 of its 0.5 s. This
    // fifth frame completes the clip and reaches the exit time of 1.0, which counts in clip
    // lengths and not in seconds.
    Step();
    EXPECT_EQ(Current(), "Idle");
    // A trigger reset before the update is not taken.
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Step();
    EXPECT_EQ(Current(), "Idle");
    animator->ResetTrigger("Unused");
    EXPECT_FALSE(animator->GetTrigger("Unused"));
}

TEST_F(AnimatorTest, ClipEventsReachTheObjectsBehavioursAtTheirTimes) {
    // The walk returns to Idle as soon as Speed is below 0.1, so Speed has to be raised before
    // Play or the state would not last.
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    // Play puts the walk at time 0 without running a frame. The event at 0.25 therefore fires when
    // the third frame reaches 0.3, the one at 0.75 when the eighth reaches 0.8, and both again ten
    // frames later.
    const int64_t start = Engine::Time::FrameCount();
    Step(20); // two loops of 1 s at 0.1 s a frame
    // Sorted by time in the clip; each fires in the frame whose update passes it, once per loop.
    using Row = std::tuple<std::string, int, int64_t>;
    const std::vector<Row> expected{
        {"PlayFootStepAudio", 0, start + 3}, {"PlayFootStepAudio", 1, start + 8},
        {"PlayFootStepAudio", 0, start + 13}, {"PlayFootStepAudio", 1, start + 18}};
    // The controller text lists the event at 0.75 first, so this order also shows that events are
    // sorted by their time and not by their place in the text.
    EXPECT_EQ(receiver->events, expected);

    // An event at 0 fires as the state starts; a disabled receiver hears nothing.
    receiver->events.clear();
    animator->SetTrigger("Jump");
    // The first frame enters Jump and fires the event at 0; the second must not fire it again.
    Step(2);
    ASSERT_EQ(receiver->events.size(), 1u);
    EXPECT_EQ(std::get<0>(receiver->events[0]), "JumpStart");
    receiver->SetEnabled(false);
    animator->Play("Walk");
    // Half a second of walking passes the event at 0.25. With the receiver disabled nobody takes
    // it, so the count stays at one and the animator warns instead.
    Step(5);
    receiver->SetEnabled(true);
    EXPECT_EQ(receiver->events.size(), 1u);
    EXPECT_TRUE(log.Contains("'PlayFootStepAudio' of the clip 'Walk' at 0.25", LogLevel::Warning));
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReportedOncePerFunction) {
    receiver->functions.clear();
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    // Three loops pass two events each, six in all. They share one function name, so they make a
    // single line in the log.
    Step(30);
    size_t lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("has no receiver") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(AnimatorTest, LayersRunTheirOwnStatesAndWeightsGateTheirEvents) {
    ASSERT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    // An unknown layer name gives -1 and not an error.
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_EQ(animator->GetLayerName(0), "Base Layer");
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(Current(1), "Empty");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 1.0f) << "a state without a clip runs 1 s";

    animator->SetFloat("Speed", 1.0f);
    animator->SetTrigger("Reload");
    // Reload is entered in the first of these frames and stands at 0.6 s after the seventh, past
    // its event at 0.5. That makes the missing event a matter of the layer's weight and not of its
    // time.
    Step(7);
    EXPECT_EQ(Current(0), "Walk");
    EXPECT_EQ(Current(1), "Reload");
    // The IK pass ignores the weight: the upper layer, at weight 0, is asked once in each of the
    // seven frames. The base layer does not set ikPass and is never listed.
    EXPECT_TRUE(receiver->ikPasses.size() == 7u && receiver->ikPasses.front() == 1) << "the upper layer asks for IK";
    bool cage = false;
    for (const auto& e : receiver->events) cage |= std::get<0>(e) == "GetCage";
    EXPECT_FALSE(cage) << "a layer of weight 0 raises no events";

    // Weights are kept within 0 to 1, so 1.5 becomes 1 and -2 becomes 0. The last row leaves the
    // layer at 0.4, which the checks below need for the reload to raise its event.
    const std::pair<float, float> weights[] = {{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.4f, 0.4f}};
    for (auto [given, kept] : weights) {
        animator->SetLayerWeight(1, given);
        EXPECT_EQ(animator->GetLayerWeight(1), kept);
    }
    // Play starts the reload again from 0 although it is the current state already. Six frames
    // then reach 0.6 s and pass the event at 0.5, and five more pass the end at 1.0 s.
    animator->Play("Reload", 1);
    Step(6);
    cage = false;
    for (const auto& e : receiver->events) cage |= std::get<0>(e) == "GetCage";
    EXPECT_TRUE(cage);
    Step(5);
    EXPECT_EQ(Current(1), "Empty") << "the reload leaves at its end";
    EXPECT_EQ(Current(0), "Walk");
    // Asking for a layer that does not exist gives weight 0 and a warning.
    EXPECT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_TRUE(log.Contains("no layer 7", LogLevel::Warning));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndStateInfoNamesIt) {
    animator->SetFloat("Speed", 1.0f);
    // Layer -1 leaves it to the name to find the layer, and 0.5 starts the state halfway through.
    // The state info shows both at once, before any frame has run.
    animator->Play("Base Layer.Walk", -1, 0.5f);
    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_TRUE(info.IsName("Base Layer.Walk"));
    EXPECT_FALSE(info.IsName("Idle"));
    // The short hash covers the state's name alone, the full one the layer's name, a dot and the
    // state's name, so states of the same name on two layers can be told apart.
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
    EXPECT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    Step();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    // The speed of the animator scales every layer.
    animator->SetSpeed(2.0f);
    // At speed 2 the frame counts as 0.2 s, which takes the walk from 0.6 to 0.8.
    Step();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
    // A negative speed is kept as 0: states stand still and do not run backwards.
    animator->SetSpeed(-1.0f);
    EXPECT_EQ(animator->Speed(), 0.0f);

    // A name that matches no state leaves the current state as it is and starts no transition. The
    // second call is there to show that the same mistake is logged once.
    animator->Play("Swim");
    animator->Play("Swim");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
    size_t lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("Play: the state") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReportedOnceAndChangeNothing) {
    animator->SetFloat("Sped", 1.0f);
    animator->SetFloat("Sped", 2.0f);
    // These two names exist but have another type. The call must not convert the value: Speed
    // stays 0 and Crouch stays false.
    animator->SetBool("Speed", true);
    animator->SetInteger("Crouch", 3);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Crouch"));
    size_t lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("'Sped' does not exist") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log.Contains("'Speed' is a Float, not a Bool", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'Crouch' is a Bool, not a Int", LogLevel::Warning));

    // Without a controller the calls are reported and the animator stays idle.
    animator->SetController(nullptr);
    EXPECT_FALSE(animator->IsInitialized());
    // Without a controller there are no parameters to set and no layers to run. Both the call and
    // the frame after it must be harmless, and the state info comes back with an empty name.
    animator->SetTrigger("Jump");
    Step();
    EXPECT_EQ(animator->LayerCount(), 0);
    EXPECT_EQ(Current(), "");
}

TEST_F(AnimatorTest, IKGoalsAndTheLookAreKeptAsData) {
    using Goal = Engine::AvatarIKGoal;
    animator->SetIKPosition(Goal::LeftHand, {1.0f, 2.0f, 3.0f});
    // IK weights are kept within 0 to 1, so 2 is read back as 1, and a goal that was never set,
    // such as RightFoot below, has weight 0.
    animator->SetIKPositionWeight(Goal::LeftHand, 2.0f);
    animator->SetIKRotation(Goal::RightHand, glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
    animator->SetIKRotationWeight(Goal::RightHand, 0.25f);
    animator->SetLookAtPosition({0.0f, 1.5f, 10.0f});
    animator->SetLookAtWeight(0.8f, 0.2f);
    EXPECT_EQ(animator->GetIKPosition(Goal::LeftHand), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(animator->GetIKPositionWeight(Goal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetIKPositionWeight(Goal::RightFoot), 0.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(Goal::RightHand), 0.25f);
    // The rotation is compared by its angle and with a tolerance, because the angle passes through
    // sines and cosines on the way in and out.
    EXPECT_NEAR(glm::angle(animator->GetIKRotation(Goal::RightHand)), 1.0f, 1e-5f);
    EXPECT_EQ(animator->LookAtPosition(), glm::vec3(0.0f, 1.5f, 10.0f));
    EXPECT_EQ(animator->LookAtWeight(), 0.8f);
    // Just two weights were given. The 0.8 is read through LookAtWeight and the 0.2 comes first
    // here; the other three values are the defaults of SetLookAtWeight.
    EXPECT_EQ(animator->LookAtPartWeights(), glm::vec4(0.2f, 1.0f, 0.0f, 0.5f));
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsDoNotRun) {
    // Switching off would otherwise put the state machine back to its start, and the time checks
    // below would measure the reset and not the pause.
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    animator->SetEnabled(false);
    Step(3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->SetEnabled(true);
    unit->SetActive(false);
    Step(3);
    unit->SetActive(true);
    Step();
    // Of the seven frames run here only the last one counts: three passed while the component was
    // disabled and three while the object was inactive, so the walk stands at 0.1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    EXPECT_EQ(Engine::AnimatorUpdater::Of(world).Count(), 1u) << "listed once, whatever it went through";
}

TEST_F(AnimatorTest, DisablingStartsTheStateMachineOverUnlessItKeepsItsState) {
    struct Case {
        const char* how;
        bool keep;
        std::function<void(bool)> setOn;
    };
    // There are two ways to switch off, by component and by object, and both must behave alike
    // with and without the keep setting.
    const std::vector<Case> cases{
        {"component, reset", false, [this](bool on) { animator->SetEnabled(on); }},
        {"object, reset", false, [this](bool on) { unit->SetActive(on); }},
        {"component, kept", true, [this](bool on) { animator->SetEnabled(on); }},
        {"object, kept", true, [this](bool on) { unit->SetActive(on); }},
    };
    for (const Case& c : cases) {
        // A new controller gives each case a fresh start. Then the state, both parameters and the
        // layer weight are all moved away from their defaults, so that a reset can be seen in each
        // of them.
        animator->SetController(Controller(kSoldier));
        animator->SetKeepAnimatorStateOnDisable(c.keep);
        animator->SetBool("Crouch", true);
        animator->SetFloat("Speed", 1.0f);
        animator->SetLayerWeight(1, 1.0f);
        animator->Play("Walk");
        Step();
        // No frame runs between off and on: the reset belongs to the switch itself and not to an
        // update that finds the animator disabled.
        c.setOn(false);
        c.setOn(true);
        EXPECT_EQ(Current(), c.keep ? "Walk" : "Idle") << c.how;
        EXPECT_EQ(animator->GetFloat("Speed"), c.keep ? 1.0f : 0.0f) << c.how;
        EXPECT_EQ(animator->GetBool("Crouch"), c.keep) << c.how;
        // A reset brings back the weight written in the controller, which is 0 for the upper
        // layer.
        EXPECT_EQ(animator->GetLayerWeight(1), c.keep ? 1.0f : 0.0f) << c.how;
    }
}

TEST_F(AnimatorTest, AReceiverMayDestroyTheUnitDuringItsEvents) {
    receiver->onEvent = [this](const Engine::AnimationEvent&) { world.DestroyImmediate(unit); };
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    // The event at 0.25 fires in the third frame and destroys the unit, its animator and this
    // receiver while the update is still under way. The remaining frames show that the world goes
    // on without them.
    Step(10);
    // From here on unit, animator and receiver point to destroyed objects, so the test asks the
    // world and touches none of them.
    EXPECT_EQ(world.FindByName("Soldier"), nullptr);
}

TEST_F(AnimatorTest, AnIKReceiverMaySwapTheControllerDuringTheUpdate) {
    // The controller set up is held by the animator alone: the swap would free it mid-update.
    receiver->onIK = [this] {
        receiver->onIK = nullptr;
        animator->SetController(Controller(kSoldier, "Other"));
    };
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    // The upper layer asks for IK in each frame, so the swap comes in the first one. Speed was set
    // on the old controller and starts at 0 in the new one, which is why the other frames do not
    // leave Idle.
    Step(4);
    EXPECT_EQ(animator->Controller()->Name(), "Other");
    EXPECT_EQ(Current(), "Idle") << "the new controller starts in its default state";
}

// A state behaviour that writes down what it is told: "enter Walk@0" and "exit Idle@0".
class StateTrace : public Engine::StateMachineBehaviour {
public:
    // The trace is static because the animator makes the behaviours itself, one for each entry in
    // a state's list, and a test has no pointer to them beforehand. It outlives a single test, so
    // the fixture has to clear it.
    static std::vector<std::string>& Trace() {
        static std::vector<std::string> trace;
        return trace;
    }
    // Run by OnStateEnter of any instance, with the animator that entered the state. Empty means
    // no action.
    static std::function<void(Animator&)>& OnEnter() {
        static std::function<void(Animator&)> onEnter;
        return onEnter;
    }
    // Counted for each instance, unlike the trace, so it can show whether two animators share one.
    int calls = 0;
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        ++calls;
        // Written before the hook is called, because the hook may replace the controller or
        // destroy the unit that this behaviour belongs to.
        Trace().push_back("enter " + info.name + "@" + std::to_string(layer));
        if (OnEnter()) OnEnter()(animator);
    }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int layer) override {
        ++calls;
        Trace().push_back("exit " + info.name + "@" + std::to_string(layer));
    }
};

// Idle and Walk carry the trace; Walk is reached by a cross-fade, Jump (no behaviour) at once.
constexpr const char* kTraced = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
  "clips": [{"name": "Walk", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base", "states": [
      {"name": "Idle", "behaviours": ["StateTrace"], "transitions": [
        {"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
        {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
      {"name": "Walk", "clip": "Walk", "behaviours": ["StateTrace", "StateTrace"], "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
      {"name": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.3}]}]}]
})";

class StateBehaviourTest : public AnimatorTest {
protected:
    void SetUp() override {
        // The type must be registered before the controller text is parsed: a behaviour name
        // unknown at that time is reported and left out of its state.
        Engine::StateMachineBehaviourRegistry::Register<StateTrace>("StateTrace");
        StateTrace::Trace().clear();
        StateTrace::OnEnter() = nullptr;
        animator->SetController(Controller(kTraced, "Traced"));
    }
    // The hook captures the fixture, which ends with the test, while the static that holds it
    // lives on.
    void TearDown() override { StateTrace::OnEnter() = nullptr; }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping with an empty list also clears the trace, so each check sees just the lines
        // written since the one before.
        out.swap(StateTrace::Trace());
        return out;
    }
};

TEST_F(StateBehaviourTest, StatesTellTheirBehavioursOfEnterAndExit) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Take(), Lines{}) << "nothing before the first update";
    Step();
    EXPECT_EQ(Take(), Lines{"enter Idle@0"}) << "the default state enters in the first update";
    // A cross-fade enters its destination as it begins and leaves its source as it ends.
    animator->SetFloat("Speed", 1.0f);
    Step();
    EXPECT_EQ(Take(), (Lines{"enter Walk@0", "enter Walk@0"})) << "each of the state's two behaviours";
    // The fade of 0.2 s began in the frame before with nothing elapsed, so two frames complete it
    // and Idle is left in the second.
    Step(2);
    EXPECT_EQ(Take(), Lines{"exit Idle@0"});
    // Without a fade the source leaves and the destination enters in the same update.
    animator->SetFloat("Speed", 0.0f);
    // Walk lists the same behaviour twice, hence two exits, and both come before the destination
    // is entered.
    Step();
    EXPECT_EQ(Take(), (Lines{"exit Walk@0", "exit Walk@0", "enter Idle@0"}));
    // A state without behaviours tells nothing; Play leaves and enters.
    animator->SetTrigger("Jump");
    Step();
    EXPECT_EQ(Take(), Lines{"exit Idle@0"});
    animator->SetFloat("Speed", 1.0f);
    // Jump has no behaviours, so leaving it adds no line. Speed is raised first because Walk would
    // otherwise fall back to Idle.
    animator->Play("Walk");
    EXPECT_EQ(Take(), Lines{}) << "told in the next update";
    Step();
    EXPECT_EQ(Take(), (Lines{"enter Walk@0", "enter Walk@0"}));
    // Each animator has its own instances.
    auto* second = world.CreateObject("Second")->AddComponent<Animator>();
    // Both animators use the same controller object, yet each makes its own behaviours from it.
    // The second has not been updated yet, so its instance has counted no calls.
    second->SetController(animator->Controller());
    ASSERT_TRUE(animator->GetBehaviour<StateTrace>() && second->GetBehaviour<StateTrace>());
    EXPECT_NE(animator->GetBehaviour<StateTrace>(), second->GetBehaviour<StateTrace>());
    EXPECT_EQ(second->GetBehaviour<StateTrace>()->calls, 0);
}

TEST_F(StateBehaviourTest, ABehaviourMaySwapTheControllerOrDestroyTheUnit) {
    StateTrace::OnEnter() = [this](Animator& a) {
        StateTrace::OnEnter() = nullptr;
        a.SetController(Controller(kSoldier, "Other"));
    };
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    // Play was called before the first update, but the entry into Idle is still told first. Its
    // hook swaps the controller, and the calls still due for the old one, among them Walk's two
    // entries, are dropped.
    Step();
    EXPECT_EQ(animator->Controller()->Name(), "Other");
    EXPECT_EQ(Take(), std::vector<std::string>{"enter Idle@0"}) << "the rest names the old controller's states";
    Step();
    EXPECT_EQ(Current(), "Idle");

    animator->SetController(Controller(kTraced, "Traced"));
    StateTrace::OnEnter() = [this](Animator&) { world.DestroyImmediate(unit); };
    // The new controller enters its default state in this update, and that entry destroys the unit
    // while the animator is still telling its behaviours.
    Step();
    EXPECT_EQ(world.FindByName("Soldier"), nullptr);
}

TEST_F(AnimatorTest, ClipCurvesMoveTheObjectsScaleAndTurn) {
    // There are no transitions, so only Play changes the state. One clip writes "angle" and the
    // other "Angle": the case of a property name does not matter.
    animator->SetController(Controller(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "Pop", "length": 1.0, "curves": [
                   {"property": "Scale", "keys": [[0.0, 0.0], [0.5, 1.2], [1.0, 1.0]]},
                   {"property": "angle", "keys": [[0.0, 0.0], [1.0, 90.0]]}]},
                {"name": "Spin", "length": 1.0, "loop": true, "curves": [{"property": "Angle", "keys": [[0.0, 0.0], [1.0, 360.0]]}]}],
      "layers": [{"name": "Base", "states": [{"name": "Still"}, {"name": "Pop", "clip": "Pop"}, {"name": "Spin", "clip": "Spin"}]}]
    })", "Curves"));
    unit->SetLocalScale(glm::vec3(1.0f));
    Step();
    EXPECT_EQ(unit->LocalScale(), glm::vec3(1.0f)) << "a state without curves leaves the transform alone";
    animator->Play("Pop");
    struct Row {
        int frames;
        float scale;
        float angle;
    };
    // 0.1 s a frame; a clip that does not loop holds its last keys.
    for (const Row& r : {Row{1, 0.24f, 9.0f}, Row{4, 1.2f, 45.0f}, Row{3, 1.08f, 72.0f}, Row{5, 1.0f, 90.0f}}) {
        // The frames add up to 0.1, 0.5, 0.8 and 1.3 s. Values between two keys lie on a straight
        // line: at 0.1 the scale is 1.2 * 0.1 / 0.5 = 0.24, at 0.8 it is 1.2 - 0.2 * 0.3 / 0.5 =
        // 1.08. At 1.3 the clip is over and holds 1 and 90.
        Step(r.frames);
        EXPECT_NEAR(unit->LocalScale().x, r.scale, 1e-4f) << r.frames;
        // One Scale curve drives the axes alike, so z has to follow x.
        EXPECT_NEAR(unit->LocalScale().z, r.scale, 1e-4f) << r.frames;
        EXPECT_NEAR(glm::degrees(glm::angle(unit->LocalRotation())), r.angle, 1e-2f) << r.frames;
    }
    animator->Play("Spin");
    Step(12); // 1.2 s: the second loop's 0.2
    // A fifth of the 360 degree turn is 72. A clip that held its end or ran on without wrapping
    // would give another angle.
    EXPECT_NEAR(glm::degrees(glm::angle(unit->LocalRotation())), 72.0f, 1e-2f);
}

TEST(AnimatorControllerTest, RecordsThatCannotWorkAreReportedAndLeftOut) {
    // Must exist before the controller is parsed, since the reports are written during parsing.
    Engine::LogCapture log;
    auto controller = Controller(R"({
      "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Speed", "type": "Bool"},
                     {"name": "Hit", "type": "Pulse"}, {"name": "Dead", "type": "Bool"}],
      "clips": [{"name": "Run", "length": -1.0, "events": [{"time": 0.0, "function": "Step"}, {"time": 3.0, "function": "Late"}]},
                {"name": "Bent", "length": 1.0, "curves": [{"property": "Colour", "keys": [[0.0, 1.0]]},
                  {"property": "Scale", "keys": [[2.0, 1.0]]}, {"property": "Angle", "keys": []},
                  {"property": "Scale", "keys": [[0.0, 1.0]]}, {"property": "scale", "keys": [[1.0, 2.0]]}]}],
      "layers": [{"name": "Base", "defaultState": "Nowhere", "states": [
          {"name": "Idle", "clip": "Missing", "transitions": [
            {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
            {"to": "Run", "conditions": [{"parameter": "Fast", "mode": "If"}]},
            {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Equals"}]},
            {"to": "Run", "conditions": [{"parameter": "Dead", "mode": "Greater"}]},
            {"to": "Fly", "hasExitTime": true},
            {"to": "Run"}]},
          {"name": "Run", "clip": "Run", "speed": -2.0, "behaviours": ["NoSuchBehaviour"]},
          {"name": "Idle"}]}]
    })");
    ASSERT_TRUE(controller);
    // The second Speed and the Pulse are dropped, and Dead moves up to index 1. The first record
    // of a name wins, so Speed stays a Float.
    ASSERT_EQ(controller->Parameters().size(), 2u);
    EXPECT_EQ(controller->Parameters()[1].name, "Dead");
    // A clip with faulty parts is kept; it loses just those parts.
    ASSERT_EQ(controller->Clips().size(), 2u);
    // The Scale curve with a key at 2.0 is refused and does not take the place of the good one
    // after it. The later "scale" is then a duplicate.
    EXPECT_EQ(controller->Clips()[1].curves.size(), 1u) << "only the first good Scale curve";
    // The length of -1 is replaced by 0. The event at 0 still fits such a clip, while the one at
    // 3.0 lies outside and is dropped.
    EXPECT_EQ(controller->Clips()[0].length, 0.0f);
    EXPECT_EQ(controller->Clips()[0].events.size(), 1u);
    ASSERT_EQ(controller->Layers().size(), 1u);
    const auto& layer = controller->Layers()[0];
    ASSERT_EQ(layer.states.size(), 2u);
    // An unknown default state falls back to the first state of the layer.
    EXPECT_EQ(layer.defaultState, 0);
    // A missing clip does not cost the state: it stays, with -1 for no clip, and can still be the
    // target of transitions.
    EXPECT_EQ(layer.states[0].clip, -1);
    // Of the six, the others name a missing parameter, test a Float with Equals, test a Bool with
    // Greater, lead to a missing state, or have neither a condition nor an exit time.
    EXPECT_EQ(layer.states[0].transitions.size(), 1u) << "only the Speed > 0.5 transition can work";
    // A negative speed is replaced by 1, the normal speed, and not by 0, which would freeze the
    // state.
    EXPECT_EQ(layer.states[1].speed, 1.0f);
    EXPECT_TRUE(layer.states[1].behaviours.empty());
    // Each fault in the text above must leave its own error, so that whoever wrote the controller
    // can find it.
    for (const char* text : {"no state behaviour type 'NoSuchBehaviour'", "unknown property 'Colour'",
                             "a key lies outside the clip", "the curve has no keys", "has a Scale curve before",
                             "a parameter of that name (or hash) is listed before", "unknown type 'Pulse'",
                             "the length must be a number of seconds", "'Late': its time lies outside",
                             "no default state 'Nowhere'", "no clip 'Missing'", "no parameter 'Fast'",
                             "the mode 'Equals' cannot test the Float parameter 'Speed'",
                             "the mode 'Greater' cannot test the Bool parameter 'Dead'", "no state 'Fly'",
                             "needs conditions or an exit time", "the speed must be a number from 0 on",
                             "a state of that name is listed before"})
        EXPECT_TRUE(log.Contains(text, LogLevel::Error)) << text;
}

TEST(AnimatorControllerTest, TemplatesNameTheControllerAssetTheirAnimatorsShare) {
    Engine::LogCapture log;
    // The asset root is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    const std::filesystem::path previous = Engine::Assets::Root();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("animator_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animators");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before anything loads it.
    std::ofstream(root / "animators" / "Soldier.controller.json") << kSoldier;
    Engine::Assets::SetRoot(root);
    // Makes the name "Animator" known to the registry, which Create below depends on.
    Engine::RegisterAnimationComponents();
    {
        // The world has its own scope, so its animators are gone before the root is put back and
        // the directory is removed.
        Engine::World world;
        auto made = Engine::ComponentRegistry::Create("Animator");
        ASSERT_TRUE(made);
        auto parsed = Engine::Json::Parse(R"({"controller": "animators/Soldier.controller"})");
        Engine::FieldVisitor::ReadState state;
        Engine::FieldVisitor visitor(*parsed->AsDict(), state);
        // The fields are read into the component before it joins an object, as for a template. The
        // controller is expected to be there once AddComponent returns.
        Engine::ComponentRegistry::VisitFields(*made, visitor);
        auto* first = static_cast<Animator*>(world.CreateObject("A")->AddComponent(std::move(made)));
        ASSERT_TRUE(first && first->Controller());
        // The JSON holds no name for the controller, so this one comes from the file's name
        // without its endings.
        EXPECT_EQ(first->Controller()->Name(), "Soldier");
        EXPECT_EQ(first->LayerCount(), 2);
        auto* second = world.CreateObject("B")->AddComponent<Animator>();
        // This path is written with .json and the one above without. Both must lead to the same
        // asset, and comparing the pointers proves that it was not loaded twice.
        second->SetControllerPath("animators/Soldier.controller.json");
        EXPECT_EQ(second->Controller(), first->Controller()) << "one asset, shared";
        // A path that leads out of the asset root is refused with an error, and the animator is
        // left without a controller; it does not keep the one it had.
        second->SetControllerPath("../outside");
        EXPECT_FALSE(second->Controller());
        EXPECT_TRUE(log.Contains("cannot be loaded", LogLevel::Error));
    }
    Engine::Assets::SetRoot(previous);
    std::filesystem::remove_all(root);
}

} // namespace EngineTest
