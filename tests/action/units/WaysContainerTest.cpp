/*
 * Checks the service that collects a scene's ways: how it registers, which objects it takes, when
 * it collects again and what it gives out by index or at random. A container collects once when it
 * starts, which StartedContainer() brings about with a Step, and afterwards on certain messages or
 * a direct FindAllWays(). Tests therefore place their objects before the start or trigger a new
 * collection themselves. Between collections the container keeps its entries, and those whose way
 * has been destroyed read as empty. ScriptedDraws replaces the global random source so that random
 * picks can be foretold.
 */
#include "tests/action/units/WaysFixture.h"

#include "action/units/IWays.h"
#include "action/units/Way.h"
#include "action/units/WaysContainer.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticContainer.h"
#include "core/registry/StaticType.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

// Gives the scripted whole numbers in turn and records the ranges asked for, while it lives.
class ScriptedDraws : public Engine::IRandomSource {
public:
    // Installs itself as the global source and keeps the one it displaced. In the initializer the
    // names in brackets mean the parameter, which hides the member of the same name.
    explicit ScriptedDraws(std::vector<int> draws) : draws(draws.begin(), draws.end()) {
        previous = Engine::Random::SetSource(this);
    }
    // Puts the displaced source back, so nested instances must go in reverse order of creation, as
    // locals in one scope do.
    ~ScriptedDraws() override { Engine::Random::SetSource(previous); }
    // A copy would restore the previous source a second time from its own destructor, while the
    // first object may still be installed.
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // The scripted number is returned without being checked against the range, so a test has to
    // script values that fit. Once the script is used up, min is returned; the range is recorded
    // in either case.
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        if (draws.empty()) return min;
        const int draw = draws.front();
        draws.pop_front();
        return draw;
    }
    // Fractional draws neither use up the script nor show in ranges.
    float Range(float min, float) override { return min; }

    std::vector<std::pair<int, int>> ranges;

private:
    std::deque<int> draws;
    Engine::IRandomSource* previous = nullptr;
};

class WaysContainerTest : public QorvActionTest::WaysFixture {
protected:
    /// A started container on its own object "Ways".
    WaysContainer* StartedContainer() {
        // Creating the container is not enough: the ways are collected in the frame run by Step,
        // so objects meant for the first collection must exist before this call.
        auto* container = Create<WaysContainer>("Ways");
        Step();
        return container;
    }

    /// The names of the collected ways' objects, in order ("-" for a destroyed one).
    static std::vector<std::string> Names(const WaysContainer& container) {
        // This overload hides the fixture's Names(Way&) inside these tests, as a name declared in
        // a derived class does.
        std::vector<std::string> out;
        for (const auto& way : container.Ways()) out.push_back(way ? way->Name() : "-");
        return out;
    }

    /// Runs a scene load by name to its end.
    void LoadByName(const std::string& name) {
        auto load = Engine::SceneLoader::LoadSceneByName(world, name);
        // At most 20 frames, so a load that never finishes fails the check below instead of
        // hanging the run.
        for (int frame = 0; frame < 20 && !load->IsDone(); ++frame) Step();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(load->IsDone() && load->Succeeded()) << name;
    }
};

TEST_F(WaysContainerTest, RegistersAsTheWaysServiceAndLeavesSilently) {
    auto* container = Create<WaysContainer>("Ways");
    // The entry is there right after creation, before the test runs a frame.
    EXPECT_EQ(StaticContainer::Get(StaticType::Ways), container);
    EXPECT_EQ(ExtensionsBase::Instance<IWays>(StaticType::Ways), container);
    EXPECT_TRUE(ExtensionsBase::Exists(StaticType::Ways));
    EXPECT_TRUE(container->Owner()->SurvivesSceneLoad());
    EXPECT_EQ(container->Description(), "[WaysContainer] Ways");
    container->SetDescription("Paths");
    EXPECT_EQ(container->Owner()->Name(), "Paths");

    auto* later = Create<WaysContainer>("Later");
    EXPECT_EQ(StaticContainer::Get(StaticType::Ways), later) << "the later instance replaces the earlier";
    // On its way out a container may clear the entry only if it is still the one registered;
    // otherwise this would remove "Later".
    world.DestroyImmediate(container->Owner());
    EXPECT_EQ(StaticContainer::Get(StaticType::Ways), later) << "the earlier one going leaves the later one's entry";

    QorvTest::BusWatcher watcher;
    later->AddSubscriber(&watcher);
    later->AddSubscriber(&watcher);
    later->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [WaysContainer] Later", LogLevel::Error));
    EXPECT_EQ(later->Subscribers().size(), 1u) << "a duplicate is ignored";
    later->Event(Message::ShopInited, {});
    // A single message received, although the watcher was added twice.
    EXPECT_EQ(watcher.Messages(), std::vector<Message>{Message::ShopInited});

    world.DestroyImmediate(later->Owner());
    EXPECT_EQ(StaticContainer::Get(StaticType::Ways), nullptr);
    EXPECT_EQ(watcher.received.size(), 1u) << "no message of its own on destruction";
}

// Active objects tagged "Way" in the order of the world's tree; a Way is added where none is.
TEST_F(WaysContainerTest, CollectsTheActiveTaggedObjectsWhenItStarts) {
    // The tree ends up as Lanes with First below it and Nested below First, then Hidden, Off with
    // UnderHidden, Untagged and Last. Parents come before their children, so Nested follows First.
    SceneObject* lanes = world.CreateObject("Lanes");
    SceneObject* first = WayObject("First", {{0, 0, 0}});
    first->SetParent(lanes);
    SceneObject* nested = WayObject("Nested", {{0, 0, 0}});
    nested->SetParent(first);
    WayObject("Hidden", {{0, 0, 0}})->SetActive(false);
    SceneObject* underHidden = world.CreateObject("UnderHidden", world.CreateObject("Off"));
    underHidden->SetTag("Way");
    // UnderHidden stays active itself; it is its parent that is switched off, which is enough to
    // leave it out.
    underHidden->Parent()->SetActive(false);
    // Has a Way but no tag: the tag decides, not the component.
    world.CreateObject("Untagged")->AddComponent<Way>();
    // The mode is set to something other than the default PingPong, so a Way that was replaced by
    // a new one would show at index 2.
    WayObject("Last", {{0, 0, 0}})->AddComponent<Way>()->mode = PatrolMode::OneWay;

    WaysContainer* container = StartedContainer();
    EXPECT_EQ(Names(*container), (std::vector<std::string>{"First", "Nested", "Last"}));
    EXPECT_NE(first->GetComponent<Way>(), nullptr) << "a Way is added to a tagged object without one";
    EXPECT_EQ(container->GetByIndex(2)->Mode(), PatrolMode::OneWay) << "an existing Way is taken as it is";
    EXPECT_EQ(first->GetComponents<Way>().size(), 1u);
}

TEST_F(WaysContainerTest, GetByIndexGivesOnlyPlacesInsideTheCollection) {
    WayObject("A", {{0, 0, 0}});
    WayObject("B", {{0, 0, 0}});
    WayObject("C", {{0, 0, 0}});
    WaysContainer* container = StartedContainer();
    struct Case {
        int index;
        const char* expected;
    };
    // Three ways fill places 0 to 2, so -1 and 3 are the nearest misses on either side; a null
    // name stands for no way expected.
    for (const Case& c : std::vector<Case>{{-1, nullptr}, {0, "A"}, {1, "B"}, {2, "C"}, {3, nullptr}, {-100, nullptr}}) {
        SCOPED_TRACE(c.index);
        Way* way = container->GetByIndex(c.index);
        if (!c.expected) {
            EXPECT_EQ(way, nullptr);
        } else {
            ASSERT_NE(way, nullptr);
            EXPECT_EQ(way->Name(), c.expected);
        }
    }
}

TEST_F(WaysContainerTest, GetRandomDrawsAPlaceUniformlyAndAnEmptySceneGivesNone) {
    WaysContainer* container = StartedContainer();
    // The script holds numbers it should not need: the proof is that ranges stays empty.
    ScriptedDraws draws({0, 0});
    EXPECT_EQ(container->GetRandom(), nullptr);
    EXPECT_EQ(container->GetByIndex(0), nullptr);
    EXPECT_TRUE(draws.ranges.empty()) << "nothing is drawn from no ways";

    WayObject("A", {{0, 0, 0}});
    WayObject("B", {{0, 0, 0}});
    WayObject("C", {{0, 0, 0}});
    // The container has already started, and new objects alone do not make it look again.
    container->FindAllWays();
    // Takes over from draws until the test ends. Place 2 is C and place 0 is A.
    ScriptedDraws picks({2, 0});
    EXPECT_EQ(container->GetRandom()->Name(), "C");
    EXPECT_EQ(container->GetRandom()->Name(), "A");
    // The upper bound is exclusive: three ways ask for {0, 3}, which makes 2 the highest place.
    EXPECT_EQ(picks.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
}

// A level load and a switch to the battle page collect again; nothing else does.
TEST_F(WaysContainerTest, CollectsAgainOnLevelLoadedAndOnTheBattlePageOnly) {
    struct Case {
        const char* what;
        Message message;
        MessageParameters parameters;
        bool collects;
    };
    // For SetPage the page is recognised by its type, wherever it stands among the parameters: {7,
    // Page::Battle} counts, while the same page cast to int does not.
    const std::vector<Case> cases = {
        {"a level loaded", Message::LevelLoaded, {}, true},
        {"the battle page", Message::SetPage, {Page::Battle}, true},
        {"the battle page after a number", Message::SetPage, {7, Page::Battle}, true},
        {"another page", Message::SetPage, {Page::Base}, false},
        {"no page at all", Message::SetPage, {}, false},
        {"a page as a whole number", Message::SetPage, {static_cast<int>(Page::Battle)}, false},
        {"the battle page in another message", Message::RequestPage, {Page::Battle}, false},
        {"a level still loading", Message::LevelLoading, {1.0f}, false},
    };
    WaysContainer* container = StartedContainer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* added = WayObject("Added", {{0, 0, 0}});
        // Called directly, so no scene service is needed; the added object is in place but not yet
        // collected.
        container->Reaction(c.message, c.parameters);
        EXPECT_EQ(container->Ways().size(), c.collects ? 1u : 0u);
        world.DestroyImmediate(added);
        // Empties the collection for the next case. Without it the entry of the destroyed object
        // would remain and still count, giving size 1 where "another page" expects 0.
        container->FindAllWays();
    }
}

// The container hears the scene service from its start on, and stops when it goes.
TEST_F(WaysContainerTest, HearsLevelLoadsFromTheSceneService) {
    // The service must exist before the container starts, since that is when the container
    // subscribes to it.
    auto* scenes = Create<QorvTest::TestService>("Scenes", StaticType::SceneManager);
    WaysContainer* container = StartedContainer();
    EXPECT_EQ(scenes->Subscribers(), std::vector<ISubscriber*>{container});

    WayObject("New", {{0, 0, 0}});
    scenes->Event(Message::LevelLoaded, {});
    EXPECT_EQ(Names(*container), std::vector<std::string>{"New"});

    world.DestroyImmediate(container->Owner());
    // The service outlives the container here, so a subscription left behind would point to a
    // destroyed object.
    EXPECT_TRUE(scenes->Subscribers().empty());
}

// Across scene loads the container stays and holds the ways of the scene that was loaded; between
// the clearing of the old scene and the next LevelLoaded the old ways read as gone, never as
// dangling objects.
TEST_F(WaysContainerTest, FollowsTheLoadedSceneAcrossSceneLoads) {
    WriteScene("Harbour", R"([
        {"name": "Services", "components": [{"type": "WaysContainer"}]},
        {"name": "North", "tag": "Way", "children": [{"name": "N0"}, {"name": "N1"}]},
        {"name": "South", "tag": "Way", "components": [{"type": "Way", "mode": 1}],
         "children": [{"name": "S0", "position": [4.0, 0.0, 0.0]}]}])");
    WriteScene("Sea", R"([{"name": "Open", "tag": "Way", "children": [{"name": "O0"}]}])");
    auto* scenes = Create<QorvTest::TestService>("Scenes", StaticType::SceneManager);

    LoadByName("Harbour");
    // One more frame after the load, in which the container built from the scene starts and
    // collects.
    Step();
    auto* container = ExtensionsBase::Instance<WaysContainer>(StaticType::Ways);
    ASSERT_NE(container, nullptr) << "built from the scene by its type name";
    EXPECT_EQ(Names(*container), (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(container->GetByIndex(1)->Mode(), PatrolMode::Cycle);
    EXPECT_EQ(container->GetByIndex(1)->GetNearIndex({3, 0, 0}), 0);

    // The test sends a message through this service after the next load, so its object has to
    // outlast the clearing of the scene.
    scenes->Owner()->SetSurvivesSceneLoad(true);
    LoadByName("Sea");
    EXPECT_EQ(ExtensionsBase::Instance<WaysContainer>(StaticType::Ways), container);
    // Both places are kept and merely read as empty; the loaded "Open" is not in yet.
    EXPECT_EQ(Names(*container), (std::vector<std::string>{"-", "-"}));
    // Index 0 is inside the collection, yet a destroyed way is given out as null, so callers must
    // check even for a valid index.
    EXPECT_EQ(container->GetByIndex(0), nullptr);
    EXPECT_EQ(container->GetRandom(), nullptr);

    // LoadByName goes straight to the loader, so the test has to announce the loaded level itself;
    // this replaces the two empty places with the new scene's way.
    scenes->Event(Message::LevelLoaded, {});
    EXPECT_EQ(Names(*container), std::vector<std::string>{"Open"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
