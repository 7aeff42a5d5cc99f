/*
 * Pins down how a World destroys objects and components: deferred to the end of a frame, after a
 * delay, at once, on a scene clear, and when the World itself goes away. Probe components write
 * each callback to a journal as name, callback and frame number, so the order of entries is the
 * main evidence, while Ref handles show when an object is really gone. Deferred requests only mark
 * their target until Step finishes the frame, so those tests check the mark first and the handles
 * after a Step.
 */
#include "engine/Ref.h"
#include "tests/engine/FrameFixture.h"

namespace EngineTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::World;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Destroy : public FrameTest {};

TEST_F(Destroy, DeferredToTheEndOfTheFrameWithItsChildren) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", root);
    SceneObject* grandchild = world.CreateObject("Grandchild", child);
    Probe* rootProbe = AddProbe(root, "R");
    AddProbe(grandchild, "G");
    Ref<SceneObject> refRoot(root), refChild(child), refGrandchild(grandchild);
    Ref<Probe> refProbe(rootProbe);
    Step();

    // The mark spreads at once to descendants and components, while removal waits for the next
    // Step.
    world.Destroy(root);
    EXPECT_TRUE(root->IsDestroying());
    EXPECT_TRUE(grandchild->IsDestroying());
    EXPECT_TRUE(rootProbe->IsDestroying());
    // Still there until the frame ends.
    EXPECT_EQ(world.FindByPath("Root/Child/Grandchild"), grandchild);
    EXPECT_TRUE(refGrandchild);
    journal.clear();
    Step();
    // Neither probe gets OnFrame in frame 2, because both were already marked when it began. The
    // whole tree is disabled, parent first, before the first OnDestroyed runs.
    EXPECT_THAT(journal, ElementsAre("R.OnDisabled@2", "G.OnDisabled@2", "R.OnDestroyed@2", "G.OnDestroyed@2"));
    EXPECT_FALSE(refRoot);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refGrandchild);
    EXPECT_FALSE(refProbe);
    EXPECT_TRUE(refProbe.Expired());
    EXPECT_THAT(world.Roots(), IsEmpty());
}

TEST_F(Destroy, DelayedCountsScaledSeconds) {
    struct Case {
        const char* name;
        double delay;
        double timeScale;
        int64_t frame; // the Step at whose end the object goes; 0: not within 200 frames
    };
    // With sixty frames to a second, a delay of 0.05 is 3 frames. At half speed each frame counts
    // for 1/120 of a second, so 0.5 seconds takes 60 frames. A time scale of 0 adds nothing per
    // frame, so the delay never runs out and goneAt stays 0.
    const Case cases[] = {
        {"no delay", 0.0, 1.0, 1},
        {"negative delay", -3.0, 1.0, 1},
        {"three frames", 0.05, 1.0, 3},
        {"one second is sixty frames, not sixty-one", 1.0, 1.0, 60},
        {"half speed doubles the frames", 0.5, 0.5, 60},
        {"paused time never comes due", 0.1, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World local;
        local.SetTimeScale(c.timeScale);
        SceneObject* object = local.CreateObject("Doomed");
        Ref<SceneObject> ref(object);
        local.Destroy(object, c.delay);
        // A delayed object lives on normally until its time comes.
        if (c.delay > 0) {
            EXPECT_FALSE(object->IsDestroying());
        }
        int64_t goneAt = 0;
        for (int i = 0; i < 200 && ref; ++i) {
            local.Step(kDt);
            // Read after the Step, so an object that goes at the end of the first frame gives 1.
            // The loop then stops because the handle is empty.
            if (!ref) goneAt = local.GetTime().frameCount;
        }
        EXPECT_EQ(goneAt, c.frame);
    }
}

TEST_F(Destroy, OfSeveralRequestsTheFirstDueWins) {
    SceneObject* object = world.CreateObject("Doomed");
    Ref<SceneObject> ref(object);
    world.Destroy(object, 1.0);
    world.Destroy(object, 0.05);
    // 0.05 seconds is three frames, so the shorter delay wins although it was asked for last. The
    // 60 steps below bring the total to 63, past the 60 frames of the first request.
    Step(3);
    EXPECT_FALSE(ref);
    Step(60); // the later request finds nothing and does no harm
}

TEST_F(Destroy, ComponentAloneLeavesItsObject) {
    SceneObject* object = world.CreateObject("Object");
    Probe* doomed = AddProbe(object, "D");
    Probe* kept = AddProbe(object, "K");
    Ref<Probe> refDoomed(doomed);
    Step();
    world.Destroy(doomed);
    EXPECT_TRUE(doomed->IsDestroying());
    EXPECT_FALSE(kept->IsDestroying());
    journal.clear();
    Step();
    // The marked component gets no frame callbacks, and its own hooks run only after the other
    // component's OnLateFrame.
    EXPECT_THAT(journal, ElementsAre("K.OnFrame@2", "K.OnLateFrame@2", "D.OnDisabled@2", "D.OnDestroyed@2"));
    EXPECT_FALSE(refDoomed);
    EXPECT_EQ(object->GetComponent<Probe>(), kept);
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST_F(Destroy, ImmediateEmptiesHandlesAtOnce) {
    SceneObject* object = world.CreateObject("Object");
    AddProbe(object, "P");
    Ref<SceneObject> ref(object);
    world.DestroyImmediate(object);
    EXPECT_FALSE(ref);
    // Frame 0 throughout: creation and destruction both happen without a Step, and OnStarted is
    // missing because it waits for the first one.
    EXPECT_THAT(journal, ElementsAre("P.OnCreated@0", "P.OnEnabled@0", "P.OnDisabled@0", "P.OnDestroyed@0"));
    EXPECT_THAT(world.Roots(), IsEmpty());
}

TEST_F(Destroy, ImmediateOfOwnObjectInsideOnFrameIsSafe) {
    // Without a label the probe's journal entries carry the name of its object.
    Probe* a = AddProbe(world.CreateObject("A"));
    AddProbe(world.CreateObject("B"));
    Ref<Probe> refA(a);
    a->onFrame = [this](Probe& self) {
        world.DestroyImmediate(self.Owner());
        // The object left the world, but this call may still touch itself until it returns.
        self.Note("after");
    };
    Step();
    EXPECT_FALSE(refA);
    // Both probes start before either gets OnFrame. A's hooks run nested inside its own OnFrame,
    // which is why "after" follows OnDestroyed; A then gets no OnLateFrame, and B's frame is
    // undisturbed.
    EXPECT_THAT(Lines("@1"), ElementsAre("A.OnStarted@1", "B.OnStarted@1", "A.OnFrame@1", "A.OnDisabled@1",
                                         "A.OnDestroyed@1", "A.after@1", "B.OnFrame@1", "B.OnLateFrame@1"));
}

TEST_F(Destroy, IgnoredForNullForeignAndRepeatedRequests) {
    World other;
    SceneObject* foreign = other.CreateObject("Foreign");
    world.Destroy(nullptr);
    world.Destroy(foreign);
    EXPECT_TRUE(log.Contains("Destroy ignored", Engine::LogLevel::Warning));
    EXPECT_FALSE(foreign->IsDestroying());

    SceneObject* object = world.CreateObject("Object");
    AddProbe(object, "P");
    world.Destroy(object);
    world.Destroy(object);
    world.Destroy(object->GetComponent<Probe>());
    Step();
    // The object was asked for twice and its component once more, yet the hook runs a single time.
    EXPECT_EQ(Lines("OnDestroyed").size(), 1u);
}

TEST_F(Destroy, MovingAChildOutOfADestroyingParentSavesIt) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* leaving = world.CreateObject("Leaving", parent);
    SceneObject* joining = world.CreateObject("Joining");
    Ref<SceneObject> refLeaving(leaving), refJoining(joining);
    world.Destroy(parent);
    // The mark follows the parent until the frame ends: leaving a marked parent clears it, and
    // joining one sets it. Both moves must therefore come before the Step.
    ASSERT_TRUE(leaving->SetParent(nullptr));
    EXPECT_FALSE(leaving->IsDestroying());
    ASSERT_TRUE(joining->SetParent(parent));
    EXPECT_TRUE(joining->IsDestroying());
    Step();
    EXPECT_TRUE(refLeaving);
    EXPECT_FALSE(refJoining);
}

TEST_F(Destroy, DestroyAskedInOnDestroyedHappensInTheSameFrame) {
    SceneObject* first = world.CreateObject("First");
    SceneObject* second = world.CreateObject("Second");
    Ref<SceneObject> refSecond(second);
    // This request arrives while the end-of-frame destruction is already running, so that pass
    // must also pick up what its own hooks add.
    AddProbe(first)->onDestroyed = [this, second](Probe&) { world.Destroy(second); };
    world.Destroy(first);
    Step();
    EXPECT_FALSE(refSecond);
}

TEST_F(Destroy, NothingNewJoinsAnObjectWhoseDestructionRuns) {
    SceneObject* object = world.CreateObject("Object");
    Probe* p = AddProbe(object, "P");
    // Both flags start true so that the test also fails if the hook never runs.
    bool added = true;
    bool created = true;
    p->onDestroyed = [&](Probe& self) {
        added = self.Owner()->AddComponent<Idle>() != nullptr;
        created = world.CreateObject("Late", self.Owner()) != nullptr;
    };
    world.DestroyImmediate(object);
    EXPECT_FALSE(added);
    EXPECT_FALSE(created);
    EXPECT_TRUE(log.Contains("AddComponent refused", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("CreateObject refused", Engine::LogLevel::Error));
}

TEST_F(Destroy, ClearSceneKeepsWhatSurvivesSceneLoads) {
    SceneObject* service = world.CreateObject("Service");
    SceneObject* serviceChild = world.CreateObject("Part", service);
    SceneObject* level = world.CreateObject("Level");
    SceneObject* flaggedFromChild = world.CreateObject("Holder");
    SceneObject* inner = world.CreateObject("Inner", flaggedFromChild);
    service->SetSurvivesSceneLoad(true);
    inner->SetSurvivesSceneLoad(true); // only roots carry the flag: the root is flagged
    EXPECT_TRUE(flaggedFromChild->SurvivesSceneLoad());
    EXPECT_TRUE(serviceChild->SurvivesSceneLoad());
    AddProbe(level, "L");
    Ref<SceneObject> refLevel(level);
    // Drops the creation entries of L, leaving only what ClearScene causes.
    journal.clear();

    world.ClearScene();
    EXPECT_FALSE(refLevel);
    // Still frame 0: the scene is cleared inside the call, without waiting for a Step.
    EXPECT_THAT(journal, ElementsAre("L.OnDisabled@0", "L.OnDestroyed@0"));
    // The survivors keep their relative order although Level stood between them.
    ASSERT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(world.Roots()[0], service);
    EXPECT_EQ(world.Roots()[1], flaggedFromChild);
}

TEST_F(Destroy, WorldTeardownRunsEveryDestructionHook) {
    // Declared outside the block because the probes still write to it while the World is being
    // destroyed.
    Journal lines;
    {
        World local;
        SceneObject* root = local.CreateObject("Root");
        root->AddComponent<Probe>(&lines, "A");
        local.CreateObject("Child", root)->AddComponent<Probe>(&lines, "B");
        // A hook that creates an object during teardown does not keep the world alive.
        auto* c = local.CreateObject("Other")->AddComponent<Probe>(&lines, "C");
        c->onDestroyed = [&local, &lines](Probe&) {
            local.CreateObject("Orphan")->AddComponent<Probe>(&lines, "D");
        };
        // One frame gets the start and frame callbacks out of the way, so after the clear the
        // journal holds teardown entries alone, all at frame 1.
        local.Step(kDt);
        lines.clear();
    }
    // Teardown finishes one root's tree before the next: A and B, then C. D is born in C's
    // OnDestroyed, so it is created, enabled and then destroyed in turn, with no OnStarted because
    // no further Step runs.
    EXPECT_THAT(lines, ElementsAre("A.OnDisabled@1", "B.OnDisabled@1", "A.OnDestroyed@1", "B.OnDestroyed@1",
                                   "C.OnDisabled@1", "C.OnDestroyed@1", "D.OnCreated@1", "D.OnEnabled@1",
                                   "D.OnDisabled@1", "D.OnDestroyed@1"));
}

} // namespace
} // namespace EngineTest
