/*
 * Pins down the order in which a World delivers behaviour hooks, by stepping it by hand and
 * comparing the journal its probes write. A typical test builds a small tree, clears the setup
 * hooks from the journal, steps and matches the whole list, so an extra, missing or swapped hook
 * fails. The number after @ is the frame count at the moment of the record: 0 before the first
 * step, and between steps the number of the last one. A probe records before it runs its action,
 * so whatever the action causes appears after the probe's own line.
 */
#include "engine/Ref.h"
#include "tests/engine/FrameFixture.h"

#include <stdexcept>

namespace EngineTest {
namespace {

using Engine::SceneObject;
using Engine::World;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FrameOrder : public FrameTest {};

// A scene as a loader builds it: the tree inactive while components are added, then activated.
TEST_F(FrameOrder, LoadedSceneHooksRunInTreeOrderThenStartBeforeTheFirstFrame) {
    SceneObject* root = world.CreateObject("Root");
    root->SetActive(false);
    SceneObject* child = world.CreateObject("Child", root);
    // B is added between A and C, so the order of adding differs from the expected A, C, B: an
    // object's own components come before those of its children.
    AddProbe(root, "A");
    AddProbe(child, "B");
    AddProbe(root, "C");
    EXPECT_THAT(journal, IsEmpty());

    root->SetActive(true);
    // The two hooks come in pairs, so A is already enabled when C's OnCreated runs.
    EXPECT_THAT(journal, ElementsAre("A.OnCreated@0", "A.OnEnabled@0", "C.OnCreated@0", "C.OnEnabled@0",
                                     "B.OnCreated@0", "B.OnEnabled@0"));
    journal.clear();
    Step(2);
    // Each hook goes through all three behaviours before the next hook begins. Frame 2 has no
    // OnStarted, which comes once in a behaviour's life.
    EXPECT_THAT(journal, ElementsAre("A.OnStarted@1", "C.OnStarted@1", "B.OnStarted@1",
                                     "A.OnFrame@1", "C.OnFrame@1", "B.OnFrame@1",
                                     "A.OnLateFrame@1", "C.OnLateFrame@1", "B.OnLateFrame@1",
                                     "A.OnFrame@2", "C.OnFrame@2", "B.OnFrame@2",
                                     "A.OnLateFrame@2", "C.OnLateFrame@2", "B.OnLateFrame@2"));
}

// Waits once, then records: kind 0 resumes at the next-frame point, any other kind at the end of
// the frame. The raw probe pointer is used after the wait, so the probe must still exist then.
Engine::Routine Mark(Probe* probe, int kind) {
    if (kind == 0) co_await Engine::NextFrame{};
    else co_await Engine::EndOfFrame{};
    probe->Note(kind == 0 ? "routine" : "endRoutine");
}

TEST_F(FrameOrder, OneStepRunsItsPhasesInOrder) {
    SceneObject* object = world.CreateObject("Obj");
    Probe* probe = AddProbe(object, "P");
    world.AddHook(World::Phase::Input, [&] { journal.push_back(At("input")); });
    world.AddHook(World::Phase::Draw, [&] { journal.push_back(At("draw")); });
    world.AddHook(World::Phase::EndOfFrame, [&] { journal.push_back(At("endHook")); });
    // Both requests are made in the first hook of the step, so one step shows where each lands.
    // The object is marked for destruction from here on and gets no OnFrame or OnLateFrame, yet
    // its routines still resume, and it goes only after the end-of-frame hook.
    probe->onStarted = [](Probe& p) {
        p.StartRoutine(Mark(&p, 1));
        p.GetWorld()->Destroy(p.Owner());
    };
    // Started at frame 0, so its wait ends within step 1, between input and draw.
    probe->StartRoutine(Mark(probe, 0));
    journal.clear();

    Step();
    EXPECT_THAT(journal, ElementsAre("P.OnStarted@1", "input@1", "P.routine@1", "draw@1", "P.endRoutine@1",
                                     "endHook@1", "P.OnDisabled@1", "P.OnDestroyed@1"));
}

TEST_F(FrameOrder, ObjectCreatedDuringAFrameIsCreatedAtOnceAndStartsNextStep) {
    Probe* spawner = AddProbe(world.CreateObject("Spawner"), "S");
    spawner->onFrame = [this](Probe& self) {
        // Without this guard every step would spawn another New and the N lines would multiply.
        if (Engine::Time::FrameCount() != 1) return;
        self.Note("spawning");
        AddProbe(world.CreateObject("New"), "N");
        self.Note("spawned");
    };
    Step(3);
    EXPECT_THAT(Lines("@1"), ElementsAre("S.OnStarted@1", "S.OnFrame@1", "S.spawning@1", "N.OnCreated@1",
                                         "N.OnEnabled@1", "S.spawned@1", "S.OnLateFrame@1"));
    // N exists before the late phase of frame 1 but gets no OnLateFrame@1: per-frame hooks begin
    // only after OnStarted, in frame 2.
    EXPECT_THAT(Lines("N."), ElementsAre("N.OnCreated@1", "N.OnEnabled@1", "N.OnStarted@2", "N.OnFrame@2",
                                         "N.OnLateFrame@2", "N.OnFrame@3", "N.OnLateFrame@3"));
}

TEST_F(FrameOrder, BehaviourDestroyedInItsOwnOnFrameFinishesTheCallAndTheOthersRunOn) {
    Probe* a = AddProbe(world.CreateObject("A"));
    Probe* b = AddProbe(world.CreateObject("B"));
    Probe* c = AddProbe(world.CreateObject("C"));
    Step();
    // The raw pointer a dangles once the object is gone, so the check after the step goes through
    // this reference, which then tests false.
    Engine::Ref<Probe> refA(a);
    a->onFrame = [this](Probe& self) {
        world.Destroy(self.Owner());
        // Still whole after asking: the object goes at the end of the frame.
        self.Note(self.IsDestroying() ? "destroying" : "alive");
    };
    // B destroys C, which comes later in this frame's list: C gets no more per-frame hooks.
    b->onFrame = [this, c](Probe&) { world.Destroy(c->Owner()); };
    journal.clear();
    Step();
    // A asked to be destroyed in OnFrame and so misses OnLateFrame in the same frame, while B
    // keeps it. The teardown follows in the order of the requests, A before C.
    EXPECT_THAT(journal, ElementsAre("A.OnFrame@2", "A.destroying@2", "B.OnFrame@2", "B.OnLateFrame@2",
                                     "A.OnDisabled@2", "A.OnDestroyed@2", "C.OnDisabled@2", "C.OnDestroyed@2"));
    EXPECT_FALSE(refA);
    EXPECT_EQ(world.FindByName("A"), nullptr);
    EXPECT_NE(world.FindByName("B"), nullptr);
}

TEST_F(FrameOrder, HeldBackBehavioursGetTheirHooksOnceEverythingIsOn) {
    struct Case {
        const char* name;
        bool parentInactive;
        bool objectInactive;
        bool probeDisabled;
        std::vector<std::string> expected; // frames 1 and 2 held back, everything on before frame 3
    };
    const std::vector<Case> cases = {
        {"disabled behaviour: created at once, started only once enabled", false, false, true,
         {"P.OnCreated@0", "P.OnEnabled@0", "P.OnDisabled@0", "P.OnEnabled@2", "P.OnStarted@3", "P.OnFrame@3",
          "P.OnLateFrame@3"}},
        {"inactive parent: nothing until it is activated", true, false, false,
         {"P.OnCreated@2", "P.OnEnabled@2", "P.OnStarted@3", "P.OnFrame@3", "P.OnLateFrame@3"}},
        {"inactive object: nothing until it is activated", false, true, false,
         {"P.OnCreated@2", "P.OnEnabled@2", "P.OnStarted@3", "P.OnFrame@3", "P.OnLateFrame@3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal lines;
        {
            // A fresh world for each case restarts the frame count at 0, which the expected
            // numbers rely on. The journal is declared outside the block, so the probe's pointer
            // to it stays valid while the world is torn down.
            World local;
            SceneObject* parent = local.CreateObject("Parent");
            SceneObject* object = local.CreateObject("Object", parent);
            parent->SetActive(!c.parentInactive);
            object->SetActive(!c.objectInactive);
            Probe* p = object->AddComponent<Probe>(&lines, "P");
            if (c.probeDisabled) p->SetEnabled(false);
            local.Step(kDt);
            local.Step(kDt);
            // All three switches are set in every case, though only one was off. Setting one that
            // is already on adds no line: the disabled case expects a single OnEnabled@2. That
            // number is 2 because the switch happens after the second step, and OnStarted waits
            // for the third.
            parent->SetActive(true);
            object->SetActive(true);
            p->SetEnabled(true);
            local.Step(kDt);
            EXPECT_EQ(lines, c.expected);
        }
    }
}

TEST_F(FrameOrder, DeactivatingAParentDisablesTheSubtreeAndStopsItsFrames) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent);
    AddProbe(child, "P");
    Step();
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child keeps its own flag, which is why reactivating the parent alone brings it back.
    EXPECT_TRUE(child->ActiveSelf());
    Step();
    parent->SetActive(true);
    Step();
    // Step 2 leaves no line at all, and coming back brings OnEnabled but no second OnStarted.
    EXPECT_THAT(journal, ElementsAre("P.OnDisabled@1", "P.OnEnabled@2", "P.OnFrame@3", "P.OnLateFrame@3"));
}

TEST_F(FrameOrder, MovingUnderAnInactiveParentDeactivates) {
    SceneObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    SceneObject* object = world.CreateObject("Object");
    AddProbe(object, "P");
    journal.clear();
    ASSERT_TRUE(object->SetParent(hidden));
    EXPECT_FALSE(object->ActiveInHierarchy());
    // Without a parent only the object's own flag counts, and that was never cleared. Both moves
    // send their hook at once, with no step in between.
    ASSERT_TRUE(object->SetParent(nullptr));
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("P.OnDisabled@0", "P.OnEnabled@0"));
}

TEST_F(FrameOrder, BehaviourNeverActiveGetsNeitherDisabledNorDestroyed) {
    SceneObject* object = world.CreateObject("Object");
    object->SetActive(false);
    AddProbe(object, "P");
    world.Destroy(object);
    // Destroy takes effect at the end of a step, so without this one the empty journal would prove
    // nothing.
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(FrameOrder, TogglingInsideOnCreatedDoublesNoHook) {
    SceneObject* object = world.CreateObject("Object");
    object->SetActive(false);
    Probe* p = AddProbe(object, "P");
    // The toggle runs before the probe has had its OnEnabled. Neither call leaves a line, and one
    // OnEnabled follows from the final state.
    p->onCreated = [](Probe& self) {
        self.SetEnabled(false);
        self.SetEnabled(true);
    };
    object->SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("P.OnCreated@0", "P.OnEnabled@0", "P.OnStarted@1", "P.OnFrame@1",
                                     "P.OnLateFrame@1"));
}

TEST_F(FrameOrder, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Probe* a = AddProbe(world.CreateObject("A"));
    AddProbe(world.CreateObject("B"));
    a->onFrame = [](Probe&) { throw std::runtime_error("boom"); };
    Step(2);
    EXPECT_TRUE(log.Contains("OnFrame threw: boom", Engine::LogLevel::Error));
    // One error per step: the throwing behaviour is not switched off and throws again in frame 2.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_THAT(Lines("B.OnFrame"), ElementsAre("B.OnFrame@1", "B.OnFrame@2"));
}

TEST_F(FrameOrder, StepFromInsideAHookIsRefused) {
    Probe* a = AddProbe(world.CreateObject("A"));
    a->onFrame = [this](Probe&) { world.Step(kDt); };
    Step();
    // An accepted inner step would have raised the count past 1 and called this same action again.
    EXPECT_EQ(world.GetTime().frameCount, 1);
    EXPECT_TRUE(log.Contains("World::Step refused", Engine::LogLevel::Error));
}

TEST_F(FrameOrder, FrameHooksAddedDuringTheirWalkWaitAndRemovalTakesEffectAtOnce) {
    int second = 0;
    int third = 0;
    int thirdToken = 0;
    world.AddHook(World::Phase::Input, [&] {
        // Added in frame 1 but first run in frame 2, so it counts frames 2 and 3 and ends at 2.
        if (Engine::Time::FrameCount() == 1) world.AddHook(World::Phase::Input, [&] { ++second; });
        // The token is captured by reference because it is assigned only after this hook is added.
        // In frame 1 the removal comes before the walk reaches the third hook, so that one never
        // runs.
        world.RemoveHook(thirdToken);
    });
    thirdToken = world.AddHook(World::Phase::Input, [&] { ++third; });
    Step(3);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 0);
}

TEST_F(FrameOrder, CurrentWorldIsTheLatestAlive) {
    EXPECT_EQ(World::Current(), &world);
    {
        World inner;
        EXPECT_EQ(World::Current(), &inner);
    }
    // The end of the block destroyed the inner world, and the older one is current again.
    EXPECT_EQ(World::Current(), &world);
}

} // namespace
} // namespace EngineTest
