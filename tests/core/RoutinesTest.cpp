/*
 * Checks the routine host, which runs one routine per owner, then two small scene behaviours and
 * the PointJob step. The routine tests give each owner a coroutine that counts its frames in a
 * shared integer, so the count shows how long the routine was kept running. A started routine
 * stands at 1 at once and gains one per Step, and a stopped one keeps its number. The behaviour
 * tests step the world and look at which objects are left.
 */
#include "tests/core/CoreFixture.h"

#include "core/components/ActivateRandomObject.h"
#include "core/components/DestroyByTimer.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/utilities/PointJob.h"
#include "core/routines/Routines.h"
#include "engine/Routine.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"

#include <memory>
#include <new>
#include <vector>

using namespace Qorv;
using QorvTest::CoreFixture;

namespace {

/// Counts its frames: one at the start, one more each frame.
Engine::Routine Count(std::shared_ptr<int> frames) {
    // Never returns by itself, so it ends only when its routine is stopped or dropped. The pointer
    // is taken by value: the coroutine frame holds its own share of the counter, and neither side
    // can outlive it.
    for (;;) {
        ++*frames;
        co_await Engine::NextFrame{};
    }
}

class IOwnerFace {
public:
    virtual ~IOwnerFace() = default;
};

// Two bases, so that a pointer to the second one may hold a different address than a pointer to
// the whole object.
class Owner : public Engine::Object, public IOwnerFace {};

/// An owner that is not an engine object.
struct PlainOwner {
    int unused = 0;
};

class ScriptedRandom : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(int value) : value(value) {}
    // Gives the scripted value if it lies in [min, max), otherwise min: a value of 2 gives 2 for
    // Range(0, 3) but 0 for Range(0, 2).
    int Range(int min, int max) override { return value < min || value >= max ? min : value; }
    float Range(float min, float) override { return min; }

private:
    int value;
};

} // namespace

class RoutinesTest : public CoreFixture {
protected:
    void SetUp() override {
        host = Create<Routines>("Routines");
        // Fetched through the registry by interface, as a user of the service would; the concrete
        // host is kept for destroying it later.
        routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines);
    }

    // Starts a counting routine and returns the counter it shares, which stays readable after the
    // routine has been stopped.
    std::shared_ptr<int> Start(RoutineOwner owner) {
        auto frames = std::make_shared<int>(0);
        routines->StartStaticRoutine(owner, Count(frames));
        return frames;
    }

    Routines* host = nullptr;
    IRoutines* routines = nullptr;
};

TEST_F(RoutinesTest, RegistersAsTheRoutineHost) { EXPECT_EQ(routines, host); }

TEST_F(RoutinesTest, NewStartForTheSameOwnerStopsTheOldRoutine) {
    Owner x;
    auto a = Start(&x);
    EXPECT_EQ(*a, 1); // runs to its first wait at once
    Step();
    EXPECT_EQ(*a, 2);
    auto b = Start(&x);
    Step(3);
    EXPECT_EQ(*a, 2);
    // One at the start plus three steps. The old routine stays at 2 because the second start
    // replaced it.
    EXPECT_EQ(*b, 4);
}

TEST_F(RoutinesTest, DifferentOwnersRunSideBySide) {
    Owner x, y;
    PlainOwner z;
    auto a = Start(&x);
    auto b = Start(&y);
    auto c = Start(&z);
    Step(2);
    EXPECT_EQ(*a, 3);
    EXPECT_EQ(*b, 3);
    EXPECT_EQ(*c, 3);

    routines->StopStaticRoutine(&x);
    routines->StopStaticRoutine(&z);
    Step();
    EXPECT_EQ(*a, 3);
    EXPECT_EQ(*b, 4);
    EXPECT_EQ(*c, 3);
}

TEST_F(RoutinesTest, OwnerIsTheObjectWhateverBaseItIsSeenThrough) {
    Owner x;
    auto a = Start(static_cast<Engine::Object*>(&x));
    // The same object seen through its other base must count as the same owner, so this start
    // replaces the first routine: a stays at 1 while b goes on to 2.
    auto b = Start(static_cast<IOwnerFace*>(&x));
    Step();
    EXPECT_EQ(*a, 1);
    EXPECT_EQ(*b, 2);
    routines->StopStaticRoutine(&x);
    Step();
    EXPECT_EQ(*b, 2);
}

TEST_F(RoutinesTest, StoppingWhatWasNeverStartedOrHasEndedDoesNothing) {
    Owner x;
    routines->StopStaticRoutine(&x);
    routines->StopStaticRoutine(nullptr);
    auto a = Start(&x);
    routines->StopStaticRoutine(&x);
    routines->StopStaticRoutine(&x);
    Step();
    EXPECT_EQ(*a, 1);
    // An empty routine only stops the old one.
    routines->StartStaticRoutine(&x, Engine::Routine());
    Step();
}

TEST_F(RoutinesTest, DestroyedOwnersRoutineRunsOnAndANewOwnerAtItsAddressIsAnother) {
    // Raw storage lets the test build a second Owner at exactly the address of the first.
    alignas(Owner) unsigned char place[sizeof(Owner)];
    auto* first = new (place) Owner();
    auto a = Start(first);
    first->~Owner();
    // Its routine is not stopped by the host; the owner's own code would have to.
    Step();
    EXPECT_EQ(*a, 2);

    auto* second = new (place) Owner();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    auto b = Start(second);
    // Must stop b alone. Were owners told apart by address only, the stop could hit the first
    // owner's routine, but a goes on from 2 to 3.
    routines->StopStaticRoutine(second);
    Step();
    EXPECT_EQ(*a, 3);
    EXPECT_EQ(*b, 1);
    // An object built by placement new is not destroyed with its buffer, so the destructor is
    // called by hand.
    second->~Owner();
}

TEST_F(RoutinesTest, NullOwnerIsRefused) {
    log.Clear();
    auto frames = std::make_shared<int>(0);
    routines->StartStaticRoutine(nullptr, Count(frames));
    // A started routine would have counted to 1 at once, so 0 shows that the body never began.
    EXPECT_EQ(*frames, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(RoutinesTest, RoutinesEndWithTheHost) {
    Owner x;
    auto a = Start(&x);
    world.Destroy(host->Owner());
    Step(3);
    // One from the start, and at most one more if the routine still gets its turn in the frame in
    // which the host goes. After that the count has to stand still.
    EXPECT_LE(*a, 2);
    const int seen = *a;
    Step(2);
    EXPECT_EQ(*a, seen);
}

class SmallBehavioursTest : public CoreFixture {};

TEST_F(SmallBehavioursTest, DestroyByTimer) {
    Engine::SceneObject* now = world.CreateObject("Now");
    now->AddComponent<DestroyByTimer>()->timer = 0.0f;
    Engine::SceneObject* later = world.CreateObject("Later");
    EXPECT_EQ(later->AddComponent<DestroyByTimer>()->timer, 1.5f);

    // Zero destroys at the end of the frame in which the behaviour starts.
    Step();
    EXPECT_EQ(world.FindByName("Now"), nullptr);
    // With the Step above this makes 81 frames, after which the object must still be there; after
    // 101 it must be gone.
    Step(80);
    EXPECT_NE(world.FindByName("Later"), nullptr);
    Step(20);
    EXPECT_EQ(world.FindByName("Later"), nullptr);
}

TEST_F(SmallBehavioursTest, ActivateRandomObjectKeepsTheDrawnOne) {
    struct Case {
        int candidates;
        int drawn;
    };
    for (const Case c : {Case{1, 0}, Case{3, 1}, Case{3, 2}}) {
        ScriptedRandom random(c.drawn);
        // SetSource returns the source it replaces, which is put back once the draw is over. The
        // scripted one is a local of this loop pass and must not stay installed.
        Engine::IRandomSource* previous = Engine::Random::SetSource(&random);
        Engine::SceneObject* holder = world.CreateObject("Holder");
        // Inactive while the component is added, so that the draw waits until the candidates are
        // filled in.
        holder->SetActive(false);
        auto* activate = holder->AddComponent<ActivateRandomObject>();
        std::vector<Engine::Ref<Engine::SceneObject>> objects;
        for (int i = 0; i < c.candidates; ++i) {
            Engine::SceneObject* o = world.CreateObject("Candidate");
            o->SetActive(false);
            objects.emplace_back(o);
        }
        activate->objects = objects;
        holder->SetActive(true); // first activation: the draw
        Engine::Random::SetSource(previous);
        Step();
        for (int i = 0; i < c.candidates; ++i) {
            if (i == c.drawn) {
                // The drawn candidate survives and is switched on. The others are destroyed, which
                // their Ref shows by testing false.
                ASSERT_TRUE(objects[static_cast<size_t>(i)]) << c.candidates << "/" << i;
                EXPECT_TRUE(objects[static_cast<size_t>(i)]->ActiveSelf());
            } else {
                EXPECT_FALSE(objects[static_cast<size_t>(i)]) << c.candidates << "/" << i;
            }
        }
        world.DestroyImmediate(holder);
        // The other candidates are already gone, so removing the holder and the drawn one leaves
        // nothing over for the next case.
        if (objects[static_cast<size_t>(c.drawn)]) world.DestroyImmediate(objects[static_cast<size_t>(c.drawn)].Get());
    }

    // Nothing to draw from: nothing happens.
    Engine::SceneObject* empty = world.CreateObject("Empty");
    empty->AddComponent<ActivateRandomObject>();
    Step();
    EXPECT_NE(world.FindByName("Empty"), nullptr);
}

TEST(PointJob, MovesEachPositionByItsPoint) {
    const std::vector<glm::vec3> points{{1, 0, 0}, {0, 2, 0}};
    std::vector<glm::vec3> positions{{0, 0, 0}, {1, 1, 1}};
    const PointJob job{points, positions, 0.5f};
    for (int i = -1; i < 3; ++i) job.Execute(i); // out-of-range indices are passed over
    // Each position gains its point times 0.5: (0,0,0) plus half of (1,0,0) here, and (1,1,1) plus
    // half of (0,2,0) gives (1,2,1) below. The job writes straight into the vector.
    EXPECT_EQ(positions[0], glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(positions[1], glm::vec3(1, 2, 1));
}
