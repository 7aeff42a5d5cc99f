// The containers of designer-placed positions, built in the kids' scene beside a plain level
// panel: one set at a time on its positions, and items already in the panel shown set by set.

#include "content/ObjectTemplate.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/WindowLevelSelect.h"
#include "tests/editions/kids/DragLevelsHelpers.h"
#include "editions/kids/containers/UICustomContainer.h"
#include "editions/kids/containers/UIRandomPosSetContainer.h"
#include "editions/kids/drag/ItemsSet.h"
#include "editions/kids/drag/IInteractableElem.h"

#include <set>

namespace QorvKidsTest {
namespace {

using Qorv::ZIVIDA::LevelType;

// Sets up a bare level panel with three fixed positions and gives it to two kinds of container,
// which place items on those positions. The tests do not drag: they call RemoveItem for the items
// on show, which ends a set, and then look at whether the next set stands or a victory has been
// counted. Both containers get their positions before Init. Afterwards Items() gives the current
// set, and the watcher counts victory messages over the whole test.
class PlacedContainers : public DragLevelsScene {
protected:
    void SetUp() override {
        DragLevelsScene::SetUp();
        Engine::SceneObject* games = Find<Qorv::ZIVIDA::WindowLevelSelect>(true)->Owner()->Find("Games");
        panelObject = world->CreateObject("Panel", games);
        panelObject->AddComponent<Engine::UI::RectTransform>();
        panel = panelObject->AddComponent<Qorv::ZIVIDA::ItemLevel>();
        panel->levelType = LevelType::Bonus;
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* at = world->CreateObject("Position" + std::to_string(i), panelObject);
            at->AddComponent<Engine::UI::RectTransform>();
            // Gives local (-300, 0), (0, 200) and (300, 400): no two share an x or a y, so a
            // holder's place names one position.
            at->SetLocalPosition(glm::vec3(-300.0f + 300.0f * static_cast<float>(i), 200.0f * static_cast<float>(i), 0.0f));
            positions.emplace_back(at);
        }
        itemTemplate = Qorv::ObjectTemplate::Load("UI/Wumpe/Items/Drag/ItemDraggable");
        Step();
    }
    Qorv::ZIVIDA::TypedItem Record(int kind) {
        Qorv::ZIVIDA::TypedItem record;
        record.type = static_cast<Qorv::ItemTypes>(kind);
        record.bg = "UI/Wumpe/Drag/dot";
        record.startSize = 100.0f;
        return record;
    }
    // A set of rounded places ignores the order, which a shuffle changes, and tiny float
    // differences. Two holders on one position would merge into one entry and fail the comparison.
    std::set<std::pair<int, int>> HolderPlaces(const std::vector<Qorv::ZIVIDA::IInteractableElem*>& shown) {
        std::set<std::pair<int, int>> out;
        for (auto* elem : shown) {
            const glm::vec3 at = elem->Container()->Position();
            out.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        }
        return out;
    }
    std::set<std::pair<int, int>> PositionPlaces(size_t count) {
        std::set<std::pair<int, int>> out;
        for (size_t i = 0; i < count; ++i) {
            const glm::vec3 at = positions[i]->Position();
            out.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        }
        return out;
    }

    Engine::SceneObject* panelObject = nullptr;
    Qorv::ZIVIDA::ItemLevel* panel = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> positions;
    // Init is given a raw pointer to the template, so the fixture keeps ownership for the whole
    // test.
    std::unique_ptr<Qorv::ObjectTemplate> itemTemplate;
};

TEST_F(PlacedContainers, ARandomPositionSetContainerPutsEachItemOfTheSetOnItsPosition) {
    auto* container = world->CreateObject("Items", panelObject)->AddComponent<Qorv::ZIVIDA::UIRandomPosSetContainer>();
    container->Owner()->AddComponent<Engine::UI::RectTransform>();
    container->positions = positions;
    container->removeItemsImmediately = false;
    std::vector<Qorv::ZIVIDA::ItemsSet> sets(2);
    sets[0].items = {Record(1), Record(2), Record(3)};
    sets[1].items = {Record(3), Record(1), Record(2)};
    container->Init(panel, sets, itemTemplate.get());
    Seconds(0.3);
    std::vector<Qorv::ZIVIDA::IInteractableElem*> shown = container->Items();
    ASSERT_EQ(shown.size(), 3u);
    // Matched index by index: item 0 belongs on position 0 and so on, a stricter check than the
    // order-free one used for the custom container.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_LT(glm::distance(shown[i]->Container()->Position(), positions[i]->Position()), 0.5f) << "item " << i;
    EXPECT_TRUE(log.Contains("Update ", Engine::LogLevel::Info));
    // No frame is stepped between the rounds, so the second set has to be in place as soon as the
    // last item of the first is removed.
    for (int round = 0; round < 2; ++round)
        for (auto* elem : container->Items()) container->RemoveItem(elem);
    EXPECT_TRUE(log.Contains("RemoveItem", Engine::LogLevel::Info));
    EXPECT_EQ(container->Victories(), 1) << "both sets done: the victory, at once without removing at the drop";
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
}

TEST_F(PlacedContainers, ACustomContainerShowsItsOwnItemsSetBySetOnShuffledPositions) {
    struct Case {
        const char* name;
        bool bySets;
    };
    for (const Case& c : {Case{"one list of items", false}, Case{"two sets drawn in turn", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one scene with one watcher, so the victory is counted from here rather
        // than from zero.
        const int victories = watcher->Heard(Qorv::Message::Victory);
        Engine::SceneObject* object = world->CreateObject("Custom", panelObject);
        object->AddComponent<Engine::UI::RectTransform>();
        auto* container = object->AddComponent<Qorv::ZIVIDA::UICustomContainer>();
        container->positions = positions;
        std::vector<Engine::Ref<Engine::SceneObject>> made;
        // With sets there are five items of kinds 1, 2, 3, 1, 2, split below into a set of three
        // and a set of two.
        for (int i = 0; i < (c.bySets ? 5 : 3); ++i) {
            Engine::SceneObject* item = itemTemplate->Instantiate(*world, object);
            item->GetComponentInChildren<ItemDraggable>()->SetData(container, -1, Record(1 + i % 3), object);
            made.emplace_back(item);
        }
        if (c.bySets) {
            container->useSets = true;
            container->itemsObjSets = {{made[0], made[1], made[2]}, {made[3], made[4]}};
        } else {
            container->itemsObj = made;
        }
        container->Init(panel, {}, nullptr);
        Seconds(0.3);
        std::vector<Qorv::ZIVIDA::IInteractableElem*> shown = container->Items();
        ASSERT_FALSE(shown.empty());
        // The expected number comes from the set on show: three items take all three positions,
        // two take the first two.
        EXPECT_EQ(HolderPlaces(shown), PositionPlaces(shown.size())) << "the set takes the first positions";
        int sets = 0;
        // The limit of five ends the loop if the container never runs empty, and the count below
        // then fails instead of the test hanging.
        while (!container->Items().empty() && sets < 5) {
            ++sets;
            for (auto* elem : container->Items()) container->RemoveItem(elem);
            Seconds(0.3);
            if (!container->Items().empty()) {
                EXPECT_EQ(HolderPlaces(container->Items()), PositionPlaces(container->Items().size()));
            }
        }
        EXPECT_EQ(sets, c.bySets ? 2 : 1);
        EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), victories + 1) << "the last set done: the victory at once";
        // The items were instantiated under this object and go with it, so the next case starts
        // without them.
        world->Destroy(object);
        Step();
    }
}

} // namespace
} // namespace QorvKidsTest
