/*
 * Tests how coroutines started by a behaviour wait, resume, stop and fail as the world is stepped
 * frame by frame. The small coroutines write to a probe's journal, whose entries end in the frame
 * number, as in P.tick@2; a test starts routines, steps the world and compares the entries with
 * the expected frames. A Sentinel inside a coroutine counts live instances, which shows when its
 * locals are destroyed. Tests with a table of cases build a new World for each run; the others use
 * the fixture's world, which outlives the test body, so routines pointing at a test's locals must
 * be gone before it returns.
 */
#include "tests/engine/FrameFixture.h"

#include "engine/RoutineScheduler.h"

#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace EngineTest {
namespace {

using Engine::EndOfFrame;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::WaitFor;
using Engine::WaitRoutine;
using Engine::WaitSeconds;
using Engine::WaitUnscaledSeconds;
using Engine::WaitUntil;
using Engine::World;
using ::testing::ElementsAre;

// Counts live instances: shows when a routine's locals are destroyed.
struct Sentinel {
    explicit Sentinel(int* alive) : alive(alive) { ++*alive; }
    ~Sentinel() { --*alive; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    int* alive;
};

// With a count of 0 there is no wait at all, and the coroutine runs to its end the moment it is
// started.
Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame{};
}

Routine SecondsThenEnd(double seconds) { co_await WaitSeconds{seconds}; }

bool FromFrameFour() { return Engine::Time::FrameCount() >= 4; }

enum Kind { kNext, kEnd, kSeconds, kUnscaled, kUntil, kChild, kOther, kForeign };

// Waits once as kind says; after a frame wait first when lead is set (the wait then begins in
// frame 1, from a resume of a routine that waited one frame).
Routine Subject(Probe* p, Kind kind, double arg, RoutineHandle other, bool lead) {
    if (lead) co_await NextFrame{};
    switch (kind) {
    case kNext: co_await NextFrame{}; break;
    case kEnd: co_await EndOfFrame{}; break;
    case kSeconds: co_await WaitSeconds{arg}; break;
    case kUnscaled: co_await WaitUnscaledSeconds{arg}; break;
    case kUntil: co_await WaitUntil{FromFrameFour}; break;
    // Here arg is a number of frames, not seconds: 2 makes a child that waits two frames, 0 one
    // that ends without waiting.
    case kChild: co_await WaitRoutine(Frames(static_cast<int>(arg))); break;
    case kOther: co_await WaitFor{other}; break;
    case kForeign: co_await std::suspend_always{}; break;
    }
    p->Note("resumed");
}

class Routines : public FrameTest {
protected:
    Probe* MakeProbe(const char* name = "P") { return AddProbe(world.CreateObject(name), "P"); }
};

// Runs each wait twice, first from the start of the routine in frame 0 and then after one
// NextFrame. Sixty steps make a second, so 0.05 seconds come due after 3 frames, or 6 at half
// speed. A wait measured from its own start comes one frame later with the lead. End of frame, the
// condition and the other routine do not shift, since the lead resumes before the end of frame 1
// and the other two come due in a fixed frame.
TEST_F(Routines, EachWaitResumesInTheExpectedFrame) {
    struct Case {
        const char* name;
        Kind kind;
        // Seconds for the timed waits and for the routine behind kOther, a frame count for kChild,
        // unused by the rest.
        double arg;
        double timeScale;
        int64_t frame;      // frame of the resume; -1: none within 200 frames
        int64_t afterFrame; // the same wait begun after a frame wait, in frame 1
    };
    const Case cases[] = {
        {"next frame", kNext, 0, 1, 1, 2},
        {"end of frame", kEnd, 0, 1, 1, 1},
        {"zero seconds is the next frame", kSeconds, 0.0, 1, 1, 2},
        {"negative seconds is the next frame", kSeconds, -1.0, 1, 1, 2},
        {"three frames of seconds", kSeconds, 0.05, 1, 3, 4},
        {"one second is sixty frames", kSeconds, 1.0, 1, 60, 61},
        {"half speed doubles the frames", kSeconds, 0.05, 0.5, 6, 7},
        {"paused scaled time never comes due", kSeconds, 0.05, 0, -1, -1},
        {"unscaled seconds run on while paused", kUnscaled, 0.05, 0, 3, 4},
        {"condition", kUntil, 0, 1, 4, 4},
        {"child routine of two frames", kChild, 2, 1, 2, 3},
        {"child routine that never waits goes on at once", kChild, 0, 1, 0, 1},
        {"another routine of three frames of seconds", kOther, 0.05, 1, 3, 3},
        {"an awaitable of another kind is the next frame", kForeign, 0, 1, 1, 2},
    };
    for (const auto& c : cases) {
        for (const bool lead : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (lead ? ", after a frame wait" : ""));
            Journal lines;
            World local;
            local.SetTimeScale(c.timeScale);
            Probe* p = local.CreateObject("Object")->AddComponent<Probe>(&lines, "P");
            RoutineHandle other;
            // The other routine starts in frame 0 even when the subject has a lead wait, so its 3
            // frames are up in frame 3 in both runs.
            if (c.kind == kOther) other = p->StartRoutine(SecondsThenEnd(c.arg));
            RoutineHandle subject = p->StartRoutine(Subject(p, c.kind, c.arg, other, lead));
            int64_t resumed = -1;
            // The journal is read before the first step, since a wait that does not suspend goes
            // on inside StartRoutine, in frame 0. The bound ends the search for waits that do not
            // come due.
            for (int i = 0; i <= 200 && resumed < 0; ++i) {
                for (const auto& line : lines)
                    if (line.rfind("P.resumed@", 0) == 0) resumed = std::stoll(line.substr(10));
                if (resumed < 0) local.Step(kDt);
            }
            EXPECT_EQ(resumed, lead ? c.afterFrame : c.frame);
            EXPECT_EQ(subject.IsRunning(), c.frame < 0);
        }
    }
}

// Moves back and forth between the two points of the frame where routines resume. A wait for the
// end of frame begun at the NextFrame point is met in the same frame; one begun at the end of a
// frame has to go on to the next.
Routine Chain(Probe* p) {
    p->Note("begin");
    co_await NextFrame{};
    p->Note("next");
    co_await EndOfFrame{};
    p->Note("end");
    co_await EndOfFrame{}; // asked for during the end of frame: the next frame's end
    p->Note("end again");
    co_await NextFrame{};
    p->Note("next again");
}

TEST_F(Routines, RunsToItsFirstWaitAtOnceThenAtItsPointsOfTheFrame) {
    Probe* p = MakeProbe();
    journal.clear();
    p->StartRoutine(Chain(p));
    EXPECT_THAT(journal, ElementsAre("P.begin@0"));
    Step(3);
    // The order within a frame is OnFrame, the NextFrame resumes, OnLateFrame, then the
    // end-of-frame resumes. Moving one of these points would reorder the list.
    EXPECT_THAT(journal, ElementsAre("P.begin@0", "P.OnStarted@1", "P.OnFrame@1", "P.next@1", "P.OnLateFrame@1",
                                     "P.end@1", "P.OnFrame@2", "P.OnLateFrame@2", "P.end again@2", "P.OnFrame@3",
                                     "P.next again@3", "P.OnLateFrame@3"));
}

Routine NoteAfter(Probe* p, int kind) {
    if (kind == 0) co_await NextFrame{};
    else co_await EndOfFrame{};
    p->Note(kind == 0 ? "next" : "end");
}

TEST_F(Routines, StartedDuringOnFrameWaitsForTheNextFrameOrThisFramesEnd) {
    Probe* p = MakeProbe();
    // OnFrame runs before the point where NextFrame waits resume, yet a NextFrame wait begun here
    // must not be met in the same frame: next comes in frame 2, end in frame 1.
    p->onFrame = [](Probe& self) {
        if (Engine::Time::FrameCount() != 1) return;
        self.StartRoutine(NoteAfter(&self, 0));
        self.StartRoutine(NoteAfter(&self, 1));
    };
    Step(2);
    EXPECT_THAT(Lines("P.next"), ElementsAre("P.next@2"));
    EXPECT_THAT(Lines("P.end"), ElementsAre("P.end@1"));
}

// Has no end of its own, so it must be stopped, by hand or together with its object, before the
// int behind alive goes out of scope.
Routine Forever(Probe* p, int* alive) {
    Sentinel local(alive);
    for (;;) {
        co_await NextFrame{};
        p->Note("tick");
    }
}

// Each case starts Forever, lets it tick in frame 1 and then applies one action. Disabling the
// behaviour and calling StopRoutine on another behaviour are the two that must leave it running.
TEST_F(Routines, StoppedRoutinesNeverResumeAndLoseTheirLocalsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Probe*, RoutineHandle&)> stop;
        bool stops;
    };
    const Case cases[] = {
        {"handle", [](Probe*, RoutineHandle& h) { h.Stop(); }, true},
        {"StopRoutine", [](Probe* p, RoutineHandle& h) { p->StopRoutine(h); }, true},
        {"StopAllRoutines", [](Probe* p, RoutineHandle&) { p->StopAllRoutines(); }, true},
        {"deactivating the object", [](Probe* p, RoutineHandle&) { p->Owner()->SetActive(false); }, true},
        {"deactivating a parent", [](Probe* p, RoutineHandle&) { p->Owner()->Parent()->SetActive(false); }, true},
        {"DestroyImmediate", [](Probe* p, RoutineHandle&) { p->GetWorld()->DestroyImmediate(p->Owner()); }, true},
        {"disabling the behaviour alone", [](Probe* p, RoutineHandle&) { p->SetEnabled(false); }, false},
        {"StopRoutine of a foreign handle",
         [](Probe* p, RoutineHandle& h) {
             // Another behaviour cannot stop what is not its own.
             p->Owner()->AddComponent<Idle>()->StopRoutine(h);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal lines;
        int alive = 0;
        World local;
        SceneObject* parent = local.CreateObject("Parent");
        Probe* p = local.CreateObject("Object", parent)->AddComponent<Probe>(&lines, "P");
        RoutineHandle h = p->StartRoutine(Forever(p, &alive));
        local.Step(kDt);
        ASSERT_EQ(alive, 1);
        c.stop(p, h);
        // Checked before another step, because the locals must go inside the stopping call itself.
        EXPECT_EQ(alive, c.stops ? 0 : 1);
        EXPECT_EQ(h.IsRunning(), !c.stops);
        // Activating the objects again must not bring a stopped routine back. The child is looked
        // up by name because DestroyImmediate may already have removed it, and p with it.
        if (local.FindByName("Parent")) {
            parent->SetActive(true);
            if (local.FindByName("Object")) local.FindByName("Object")->SetActive(true);
        }
        lines.clear();
        local.Step(kDt);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "P.tick@2"), c.stops ? 0 : 1);
    }
}

TEST_F(Routines, DestroyStopsThemWhenTheObjectGoes) {
    Probe* p = MakeProbe();
    int alive = 0;
    RoutineHandle h = p->StartRoutine(Forever(p, &alive));
    world.Destroy(p->Owner());
    EXPECT_TRUE(h.IsRunning()); // the object is still there for the rest of the frame
    Step();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

Routine Holder(int* parentAlive, int* childAlive);
Routine HeldChild(int* alive) {
    Sentinel local(alive);
    for (;;) co_await NextFrame{};
}
// The child is tied to the wait in this coroutine, so stopping the holder must destroy the locals
// of both. Each counts as a running routine, which makes 2 while the wait lasts.
Routine Holder(int* parentAlive, int* childAlive) {
    Sentinel local(parentAlive);
    co_await WaitRoutine(HeldChild(childAlive));
}

TEST_F(Routines, ChildStopsWithItsParent) {
    Probe* p = MakeProbe();
    int parentAlive = 0;
    int childAlive = 0;
    RoutineHandle h = p->StartRoutine(Holder(&parentAlive, &childAlive));
    Step(2);
    EXPECT_EQ(world.Routines().RunningCount(), 2u);
    h.Stop();
    EXPECT_EQ(parentAlive, 0);
    EXPECT_EQ(childAlive, 0);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

// The token is held in the coroutine's frame, so next to the test's own share the use count is 2
// while the frame lives and falls back to 1 once it is destroyed.
Routine Takes(std::shared_ptr<int> token) {
    co_await NextFrame{};
    (void)token;
}

TEST_F(Routines, RefusedWhereTheBehaviourCannotRunThem) {
    struct Case {
        const char* name;
        std::function<void(Probe*)> setup;
    };
    const Case cases[] = {
        {"inactive object", [](Probe* p) { p->Owner()->SetActive(false); }},
        {"disabled behaviour", [](Probe* p) { p->SetEnabled(false); }},
        {"being destroyed", [](Probe* p) { p->GetWorld()->Destroy(p->Owner()); }},
        {"behaviour being destroyed", [](Probe* p) { p->GetWorld()->Destroy(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal lines;
        Engine::LogCapture capture;
        World local;
        Probe* p = local.CreateObject("Object")->AddComponent<Probe>(&lines, "P");
        c.setup(p);
        auto token = std::make_shared<int>(1);
        RoutineHandle h = p->StartRoutine(Takes(token));
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(token.use_count(), 1); // the refused routine's frame is gone
        EXPECT_TRUE(capture.Contains("StartRoutine refused", Engine::LogLevel::Error));
    }
}

Routine Throws(Probe* p) {
    co_await NextFrame{};
    p->Note("about to throw");
    throw std::runtime_error("boom");
}

// WaitRoutine does not pass the child's exception on. An end by throwing counts like any other
// end, and the parent continues in the same frame.
Routine SurvivesThrowingChild(Probe* p) {
    co_await WaitRoutine(Throws(p));
    p->Note("parent goes on");
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    Probe* p = MakeProbe();
    int alive = 0;
    RoutineHandle thrower = p->StartRoutine(Throws(p));
    RoutineHandle parent = p->StartRoutine(SurvivesThrowingChild(p));
    RoutineHandle bystander = p->StartRoutine(Forever(p, &alive));
    Step(2);
    EXPECT_TRUE(log.Contains("Routine ended by an exception: boom", Engine::LogLevel::Error));
    EXPECT_EQ(log.Entries().front().context, "P");
    EXPECT_FALSE(thrower.IsRunning());
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_TRUE(bystander.IsRunning());
    EXPECT_THAT(Lines("parent goes on"), ElementsAre("P.parent goes on@1"));
    EXPECT_THAT(Lines("tick"), ElementsAre("P.tick@1", "P.tick@2"));
    bystander.Stop(); // its locals point into this test's frame
    EXPECT_EQ(alive, 0);
}

// The values 0 to 3 of how end the routine from inside its own step. The code up to the next
// co_await still runs, so "after" is noted, while "never" would show that an ended routine was
// resumed.
Routine StopsItself(Probe* p, int* alive, int how) {
    Sentinel local(alive);
    co_await NextFrame{};
    if (how == 0) p->StopAllRoutines();
    else if (how == 1) p->Owner()->SetActive(false);
    else if (how == 2) p->GetWorld()->DestroyImmediate(p->Owner());
    else p->GetWorld()->Destroy(p->Owner());
    // Stopping is immediate for what is waiting; the running routine finishes its step first.
    p->Note("after");
    co_await NextFrame{};
    p->Note("never");
}

TEST_F(Routines, RoutineThatEndsItsOwnLifeIsSafe) {
    const char* names[] = {"StopAllRoutines", "deactivates its object", "DestroyImmediate of its object",
                           "Destroy of its object"};
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE(names[how]);
        Journal lines;
        int alive = 0;
        {
            // The world is destroyed before the journal is searched, so lines written during its
            // teardown are covered too. The journal and the counter are declared outside because
            // the probe and the routine are given their addresses.
            World local;
            Probe* p = local.CreateObject("Object")->AddComponent<Probe>(&lines, "P");
            p->StartRoutine(StopsItself(p, &alive, how));
            local.Step(kDt);
            local.Step(kDt);
            EXPECT_EQ(alive, 0);
            EXPECT_EQ(local.Routines().RunningCount(), 0u);
        }
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "P.after@1"), 1);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("never") != std::string::npos; }),
                  0);
    }
}

Routine WaitsFor(Probe* p, RoutineHandle other) {
    co_await WaitFor{other};
    p->Note("waited");
}

TEST_F(Routines, WaitForAStoppedRoutineGoesOnAtTheNextRoutinePoint) {
    Probe* p = MakeProbe();
    int alive = 0;
    RoutineHandle target = p->StartRoutine(Forever(p, &alive));
    p->StartRoutine(WaitsFor(p, target));
    // The target stops in OnFrame of frame 2, before that frame's NextFrame point, so the waiter
    // goes on in frame 2 and not in frame 3. The lambda's copy of the handle stops the same
    // routine as the original.
    p->onFrame = [target](Probe&) {
        if (Engine::Time::FrameCount() == 2) target.Stop();
    };
    Step(3);
    EXPECT_THAT(Lines("waited"), ElementsAre("P.waited@2"));

    // An ended handle does not wait at all; waiting for oneself is refused.
    journal.clear();
    // Three frames have passed and no step follows, so the new line can only be written inside
    // StartRoutine.
    p->StartRoutine(WaitsFor(p, target));
    EXPECT_THAT(Lines("waited"), ElementsAre("P.waited@3"));
}

// The handle is known only when StartRoutine returns, after the routine's first part has run. The
// shared pointer and the first NextFrame let the test fill it in before it is read in frame 1.
Routine WaitsForItself(Probe* p, std::shared_ptr<RoutineHandle> self) {
    co_await NextFrame{};
    co_await WaitFor{*self};
    p->Note("resumed");
}

TEST_F(Routines, WaitingForItselfIsRefusedAndGoesOnNextFrame) {
    Probe* p = MakeProbe();
    auto self = std::make_shared<RoutineHandle>();
    *self = p->StartRoutine(WaitsForItself(p, self));
    Step(2);
    EXPECT_TRUE(log.Contains("WaitFor: a routine cannot wait for itself", Engine::LogLevel::Error));
    EXPECT_THAT(Lines("resumed"), ElementsAre("P.resumed@2"));
}

Routine UntilFlag(Probe* p, std::shared_ptr<bool> flag) {
    // A capture too big for std::function's inline buffer: a double destruction would show under
    // ASan. The lambda is named, not a temporary of the co_await expression (see WaitUntil).
    auto ready = [flag, padding = std::string(64, 'x')] { return *flag && padding.size() == 64; };
    co_await WaitUntil{ready};
    p->Note("flag");
}

TEST_F(Routines, ConditionMayCaptureState) {
    Probe* p = MakeProbe();
    auto flag = std::make_shared<bool>(false);
    p->StartRoutine(UntilFlag(p, flag));
    // The flag is still false in frames 1 and 2, so the first frame that can see it set is 3.
    Step(2);
    *flag = true;
    Step(2);
    EXPECT_THAT(Lines("flag"), ElementsAre("P.flag@3"));
    // The routine's parameter and the lambda each held a share of the flag. Only the test's own is
    // left once the coroutine's frame is destroyed.
    EXPECT_EQ(flag.use_count(), 1);
}

Routine ThrowingCondition() {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
}

TEST_F(Routines, ConditionThatThrowsEndsTheRoutine) {
    Probe* p = MakeProbe();
    RoutineHandle h = p->StartRoutine(ThrowingCondition());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains("WaitUntil condition threw: bad condition", Engine::LogLevel::Error));
}

// The condition ends its own routine, then still reads its captures and a local of the routine's
// frame: both must outlive the call. The capture is too big for std::function's inline buffer,
// so freeing it early shows under ASan.
Routine UntilItEndsItself(Probe* p, int* alive, std::shared_ptr<RoutineHandle> self, int how) {
    Sentinel local(alive);
    int checks = 0;
    auto ends = [p, self, how, &checks, padding = std::string(64, 'x')] {
        if (how == 0) self->Stop();
        else if (how == 1) p->StopAllRoutines();
        else if (how == 2) p->Owner()->SetActive(false);
        else p->GetWorld()->DestroyImmediate(p->Owner());
        ++checks;
        // This is true from the first call on, so the condition reports that the wait is over
        // although the routine was just ended. A scheduler that looked at this answer alone would
        // resume the routine and note "never".
        return padding.size() == 64 && checks > 0;
    };
    co_await WaitUntil{ends};
    p->Note("never");
}

TEST_F(Routines, ConditionThatEndsItsOwnRoutineIsSafe) {
    const char* names[] = {"stops its handle", "StopAllRoutines", "deactivates its object",
                           "DestroyImmediate of its object"};
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE(names[how]);
        Journal lines;
        int alive = 0;
        int bystanderAlive = 0;
        World local;
        Probe* p = local.CreateObject("Object")->AddComponent<Probe>(&lines, "P");
        Probe* other = local.CreateObject("Other")->AddComponent<Probe>(&lines, "Q");
        auto self = std::make_shared<RoutineHandle>();
        *self = p->StartRoutine(UntilItEndsItself(p, &alive, self, how));
        // Filed after it in the same walk: it must still be reached.
        RoutineHandle bystander = other->StartRoutine(Forever(other, &bystanderAlive));
        local.Step(kDt);
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(self->IsRunning());
        EXPECT_TRUE(bystander.IsRunning());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Q.tick@1"), 1);
        local.Step(kDt);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "P.never@1") +
                      std::count(lines.begin(), lines.end(), "P.never@2"),
                  0);
        EXPECT_EQ(local.Routines().RunningCount(), 1u);
        bystander.Stop();
    }
}

TEST_F(Routines, EmptyRoutineIsRefused) {
    Probe* p = MakeProbe();
    Routine r = Frames(1);
    RoutineHandle first = p->StartRoutine(std::move(r));
    EXPECT_TRUE(first.IsRunning());
    // The first move emptied r, so this start has no coroutine to run, and the handle it returns
    // equals a default one.
    RoutineHandle second = p->StartRoutine(std::move(r));
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(log.Contains("the routine is empty", Engine::LogLevel::Error));
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(second == RoutineHandle());
}

} // namespace
} // namespace EngineTest
