/*
 * Checks how cover props are chosen for a map and handed to spawn points. Hideouts sorts its rows
 * by size against the current map's themes when it wakes, so the scene service, the map, the rows
 * and the groups have to be ready before its object is activated. Spawn points join the service's
 * groups during a Step and then ask it for a prop, which the group's cap may refuse. Random draws
 * are scripted through a replaced process-wide source, so results repeat exactly.
 */
#include "tests/content/ContentFixture.h"

#include "content/spawns/Hideouts.h"
#include "content/spawns/Hideout.h"
#include "content/spawns/HideoutsGroup.h"
#include "content/spawns/HideoutSpawner.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/ISceneManager.h"
#include "core/registry/StaticBehaviour.h"
#include "content/lines/Lines.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::SceneObject;
using SCENE::Hideouts;
using SCENE::HideoutSpawner;

class Map : public IMapEntity {
public:
    std::vector<MapTheme> themes;
    std::string Name() const override { return "map"; }
    std::string PictureSprite() const override { return {}; }
    std::vector<MapTheme> Themes() const override { return themes; }
};

class FakeScenes : public StaticBehaviour, public ISceneManager {
public:
    // Null until a test fills it, and CurrentMap then returns null, which is how the case of a
    // scene service without a map is made.
    std::unique_ptr<Map> map;
    // This is the key the service is registered under. The return type is qualified because the
    // method's own name hides the enum's inside the class.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SceneManager; }
    bool InBattle() const override { return true; }
    IMapEntity* CurrentMap() const override { return map.get(); }
};

/// Float draws from a list (then its last entry again); integers at their lower bound.
class Draws : public Engine::IRandomSource {
public:
    std::vector<float> values{0.0f};
    size_t next = 0;
    int Range(int min, int) override { return min; }
    // The list must hold at least one entry, since size() - 1 wraps around on an empty one. Giving
    // values a new list does not rewind next.
    float Range(float, float) override { return values[std::min(next++, values.size() - 1)]; }
};

Hideout Prop(int32_t id, const std::string& path, HideoutSize size, MapTheme theme) {
    Hideout row;
    row.id = id;
    row.resource = path;
    row.size = size;
    row.theme = theme;
    return row;
}

class HideoutsTest : public ContentFixture {
protected:
    void SetUp() override {
        // SetSource returns the source it replaces. TearDown has to put that back, because draws
        // dies with the fixture and the process-wide pointer would outlive it.
        previous = Engine::Random::SetSource(&draws);
        for (const char* name : {"Crate", "Wall", "Ruin", "Bunker"}) Write("Props/" + std::string(name) + ".json", TemplateText(name));
    }
    void TearDown() override { Engine::Random::SetSource(previous); }

    /// A scene service with a current map of the themes, then the service (sorted at creation).
    Hideouts* Service(std::vector<MapTheme> themes) {
        // The scenes and their map come first: the prop service reads the themes once as it wakes
        // and would otherwise find no map.
        auto* scenes = Create<FakeScenes>("Scenes");
        scenes->map = std::make_unique<Map>();
        scenes->map->themes = std::move(themes);
        return MakeService();
    }
    Hideouts* MakeService() {
        SceneObject* object = world.CreateObject("Props");
        object->SetActive(false); // the designer data is in place before the service wakes
        auto* service = object->AddComponent<Hideouts>();
        service->path = "Props/";
        // One row is Common, two share the Medium size with different themes, and the only Big row
        // needs Military, so each size can be empty or filled independently of the others.
        service->hideouts = {Prop(1, "Crate", HideoutSize::Small, MapTheme::Common),
                             Prop(2, "Wall", HideoutSize::Medium, MapTheme::Building),
                             Prop(3, "Ruin", HideoutSize::Medium, MapTheme::Apocalyptic),
                             Prop(4, "Bunker", HideoutSize::Big, MapTheme::Military)};
        // Only groups 0 and 1 exist at the start, so a point of a higher group makes the list
        // grow.
        service->groups = {HideoutsGroup{}, HideoutsGroup{}};
        object->SetActive(true);
        return service;
    }
    HideoutSpawner* Point(int32_t group, std::vector<HideoutSize> sizes, float probability = 1.0f) {
        // Each point gets an Area of its own. Props are placed beside the point under that parent,
        // so its child count tells how many this point made.
        SceneObject* parent = world.CreateObject("Area");
        SceneObject* object = world.CreateObject("Point", parent);
        auto* point = object->AddComponent<HideoutSpawner>();
        point->group = group;
        point->sizes = std::move(sizes);
        point->probability = probability;
        return point;
    }

    Draws draws;
    Engine::IRandomSource* previous = nullptr;
};

TEST_F(HideoutsTest, PropsFitTheCurrentMapsThemes) {
    struct Case {
        std::vector<MapTheme> themes;
        std::vector<int32_t> medium;
        bool big;
    };
    // With no themes only the Common prop fits. The third case names Apocalyptic before Building
    // but expects {2, 3}: ids follow the order of the rows, not that of the themes.
    const Case cases[] = {
        {{}, {}, false},
        {{MapTheme::Building}, {2}, false},
        {{MapTheme::Apocalyptic, MapTheme::Building}, {2, 3}, false},
        {{MapTheme::Military}, {}, true},
    };
    for (const Case& c : cases) {
        // Takes the last case's services out, so that the new prop service finds the new map.
        world.ClearScene();
        Hideouts* service = Service(c.themes);
        ASSERT_NE(service->Usable(HideoutSize::Small), nullptr) << "a Common prop fits every map";
        EXPECT_EQ(*service->Usable(HideoutSize::Small), std::vector<int32_t>{1});
        const auto* medium = service->Usable(HideoutSize::Medium);
        // A size without usable props gives null rather than an empty list, so null is turned into
        // an empty list for the comparison.
        EXPECT_EQ(medium ? *medium : std::vector<int32_t>{}, c.medium);
        EXPECT_EQ(service->Usable(HideoutSize::Big) != nullptr, c.big);
    }
}

TEST_F(HideoutsTest, WithoutASceneServiceOrACurrentMapItLogsAndMakesNothing) {
    Hideouts* lone = MakeService();
    EXPECT_EQ(Lines("no scene service; no cover props on this map"), 1u);
    HideoutSpawner* point = Point(0, {HideoutSize::Small});
    EXPECT_EQ(lone->Instantiate(point), nullptr);
    world.ClearScene();
    Create<FakeScenes>("Scenes");
    // A scene service is present now but has no map, which is a separate check with its own log
    // text.
    Hideouts* mapless = MakeService();
    EXPECT_EQ(Lines("no current map; no cover props on this map"), 1u);
    EXPECT_EQ(mapless->Instantiate(Point(0, {HideoutSize::Small})), nullptr);
}

TEST_F(HideoutsTest, GroupsFromOneUpAreCappedAndUnknownGroupsAreAdded) {
    Hideouts* service = Service({MapTheme::Building});
    Step();
    std::vector<HideoutSpawner*> team;
    for (int i = 0; i < 4; ++i) team.push_back(Point(1, {HideoutSize::Small}));
    HideoutSpawner* free = Point(0, {HideoutSize::Small});
    HideoutSpawner* none = Point(-1, {HideoutSize::Small});
    HideoutSpawner* far = Point(5, {HideoutSize::Big}); // no usable Big prop on this map
    Step();
    // Group 5 needs index 5, so two groups become six. The added one is expected to carry the name
    // "Team" and a cap of 3.
    ASSERT_EQ(service->groups.size(), 6u);
    EXPECT_EQ(service->groups[5].name, "Team");
    EXPECT_FLOAT_EQ(service->groups[5].setting.max, 3.0f);
    EXPECT_EQ(service->groups[1].spawners.size(), 4u);
    EXPECT_EQ(service->groups[0].spawners.size(), 1u);

    for (int i = 0; i < 3; ++i) {
        SceneObject* prop = team[static_cast<size_t>(i)]->Spawn();
        ASSERT_NE(prop, nullptr) << i;
        EXPECT_EQ(prop->Name(), "Crate");
        // The prop becomes a sibling of its spawn point, not its child.
        EXPECT_EQ(prop->Parent(), team[static_cast<size_t>(i)]->Owner()->Parent());
    }
    EXPECT_EQ(team[3]->Spawn(), nullptr) << "the fourth prop of group 1 is refused";
    for (int i = 0; i < 5; ++i) EXPECT_NE(free->Spawn(), nullptr) << "group 0 has no cap";
    // A negative group belongs to no entry in the list, so no cap applies and the spawn goes
    // through.
    EXPECT_NE(none->Spawn(), nullptr);
    EXPECT_EQ(far->Spawn(), nullptr);
    // The count rises from 0 to 1 although no Big prop was found, so the place is taken before the
    // prop is looked up.
    EXPECT_FLOAT_EQ(service->groups[5].setting.current, 1.0f) << "a place is used without a prop";
}

TEST_F(HideoutsTest, ASpawnPointAsksOnlyWhenItWinsItsDraw) {
    Service({});
    HideoutSpawner* point = Point(0, {HideoutSize::Small}, 0.3f);
    Step();
    // A draw wins when it is at most the probability of 0.3. The winners are 0.1, 0.3, 0.0, 0.29
    // and 0.2, which makes 5; 0.31 just loses.
    draws.values = {0.1f, 0.9f, 0.3f, 0.31f, 0.0f, 1.0f, 0.29f, 0.5f, 0.7f, 0.2f};
    size_t made = 0;
    for (int i = 0; i < 10; ++i) {
        point->Reaction(Message::Spawn, MessageParameters());
        // The point itself is one of the children, so it is taken off the count.
        made += point->Owner()->Parent()->ChildCount() - 1;
        // Destroying a child changes the parent's list, so the loop walks a copy. Clearing the
        // props lets the next turn count from one child again.
        for (SceneObject* child : std::vector<SceneObject*>(point->Owner()->Parent()->Children()))
            if (child != point->Owner()) world.DestroyImmediate(child);
    }
    EXPECT_EQ(made, 5u);
    point->Reaction(Message::Hit, MessageParameters());
    EXPECT_EQ(point->Owner()->Parent()->ChildCount(), 1u);
}

} // namespace
} // namespace ContentTest
