// The drag bonus in the kids' scene: the asset's items dealt once each onto the holders in random
// order, placed by drags, each pulsing as it leaves its holder, the last pulse winning; the pirate
// bonus won by its last item; assets refused at load.

#include "content/ObjectTemplate.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ItemLevelBonus.h"
#include "editions/kids/levels/ItemLevelBonusPirate.h"
#include "tests/editions/kids/LevelPanelsHelpers.h"

#include <set>

namespace QorvKidsTest {
namespace {

using Qorv::ZIVIDA::ItemLevelBonus;
using Qorv::ZIVIDA::LevelType;

// Plays the bonus panels in two ways. Two tests open the level with StartLevel after winning the
// location's other levels, then drag items with the pointer. The other two hand a panel an asset
// built from fields through InitLevel, which lets them choose the items and leave the pointer out.
// In both, ActiveItemsCount tells how many items are still to be placed, and the location's
// IsComplete tells whether the win has been recorded.
class BonusLevel : public LevelPanelsScene {
protected:
    ItemLevelBonus* StartLevel() { return StartPanel<ItemLevelBonus>(LevelType::Bonus); }
    // Pairs by kind and returns the first space that matches, or nullptr when no space takes the
    // item; empty references are skipped.
    Space* SpaceOf(ItemLevelBonus* panel, ItemDraggable* item) {
        for (const auto& space : panel->droppableObjects)
            if (space && space->ObjectType() == item->ObjectType()) return space.Get();
        return nullptr;
    }
};

TEST_F(BonusLevel, EveryItemIsDealtOnceOntoTheHoldersInAnOrderThatDiffersBetweenPlays) {
    // The level opens only once the location's other levels are won.
    for (LevelType type : AllButBonus) Location(0)->OnLevelVictory(type);
    // A set keeps equal deals once, so its size is the number of different orders seen.
    std::set<std::vector<std::string>> orders;
    // Five different names have 120 orders. With an even shuffle, six plays would all agree by
    // chance once in 120^5 runs, so the check below does not fail at random.
    for (int play = 0; play < 6; ++play) {
        ItemLevelBonus* panel = StartLevel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->Items().size(), 5u);
        EXPECT_EQ(panel->ActiveItemsCount(), 5);
        std::vector<std::string> order;
        std::set<std::string> names;
        for (size_t i = 0; i < panel->Items().size(); ++i) {
            ItemDraggable* item = panel->Items()[i].Get();
            // Item i must hang under holder i through its own container, which ties the order of
            // Items() to the places on the screen.
            EXPECT_EQ(item->Container()->Parent(), panel->draggableContainers[i].Get()) << "item " << i << " on holder " << i;
            order.push_back(item->itemName);
            names.insert(item->itemName);
        }
        EXPECT_EQ(names.size(), 5u) << "each asset item once";
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << "the deal is shuffled";
    ExpectNoErrorLines();
}

TEST_F(BonusLevel, TheLastPlacedItemWinsWhenItsPulseEndsAfterItLeftItsHolder) {
    for (LevelType type : AllButBonus) Location(0)->OnLevelVictory(type);
    ItemLevelBonus* panel = StartLevel();
    ASSERT_NE(panel, nullptr);
    Seconds(0.3);
    // A copy of the list keeps the indices and the count fixed while the drops below change what
    // the panel holds.
    std::vector<ItemDraggable*> items;
    for (const auto& ref : panel->Items()) items.push_back(ref.Get());
    // A wrong drop first: one mistake, the item comes home.
    for (const auto& space : panel->droppableObjects)
        if (space->ObjectType() != items[0]->ObjectType()) {
            DragOnto(items[0], space.Get());
            break;
        }
    // The item must be home before the loop drags it again, as items[0] is also the first one
    // placed.
    Seconds(1.5);
    EXPECT_EQ(Manager()->NumOfMistakes(), 1);
    // All but the last item: the count after each drop runs 4, 3, 2, 1.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        DragOnto(items[i], SpaceOf(panel, items[i]));
        Seconds(2.0);
        EXPECT_EQ(panel->ActiveItemsCount(), static_cast<int>(items.size() - i - 1));
    }
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Bonus));
    // The reference turns empty when the holder is destroyed, so it can be asked after the drop,
    // where a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> holder(items.back()->Container());
    DragOnto(items.back(), SpaceOf(panel, items.back()));
    // -1 means not seen yet. The loop notes the first frame without the holder and stops at the
    // frame of the win. A win that never comes leaves -1 and fails the comparison below.
    double left = -1.0, won = -1.0;
    for (double t = 0.0; t < 3.0 && won < 0.0; t += Frame) {
        Step();
        if (!holder && left < 0.0) left = t;
        if (Location(0)->IsComplete(LevelType::Bonus)) won = t;
    }
    ASSERT_GE(left, 0.0);
    // Both moments are read once a frame, hence the tolerance of two frames.
    EXPECT_NEAR(won - left, 0.4, 2 * Frame) << "the pulse: 0.2 s out, 0.2 s back";
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
    ExpectNoErrorLines();
}

TEST_F(BonusLevel, ThePirateBonusEndsWhenItsLastItemIsPlacedNotAtTheFirst) {
    Engine::SceneObject* games = Games();
    Engine::SceneObject* host = world->CreateObject("Pirate", games);
    host->AddComponent<Engine::UI::RectTransform>();
    auto* panel = host->AddComponent<Qorv::ZIVIDA::ItemLevelBonusPirate>();
    std::vector<ItemDraggable*> items;
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* object = world->CreateObject("Treasure" + std::to_string(i), host);
        object->AddComponent<Engine::UI::RectTransform>();
        items.push_back(object->AddComponent<ItemDraggable>());
        // The items are put into the panel by hand because the asset below lists none; the count
        // of 2 comes from them and not from a deal.
        panel->draggableObjects.emplace_back(items.back());
    }
    auto asset = Qorv::ZIVIDA::LevelObjectBase::FromFields(
        "wumpe/levels/test/Pirate", Engine::ValueDict{{"type", Engine::Value(int64_t{9})},
                                                      {"draggableObjectTemplate", Engine::Value(std::string("UI/Wumpe/Items/Drag/ItemDraggable"))}});
    panel->InitLevel(asset.get(), Location(0));
    EXPECT_TRUE(panel->Items().empty()) << "nothing is dealt";
    EXPECT_EQ(panel->ActiveItemsCount(), 2);
    // RemoveItem is called directly in place of a drag. The half second after it gives a win that
    // comes too early time to show.
    panel->RemoveItem(items[0]);
    Seconds(0.5);
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Bonus)) << "one of two placed";
    panel->RemoveItem(items[1]);
    Seconds(0.5);
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Bonus));
    // The panel hangs in the scene's own Games object, so the test takes it out again; the step
    // lets the destruction run.
    world->Destroy(host);
    Step();
}

TEST_F(BonusLevel, ABonusAssetTheHoldersOrSpacesCannotTakeIsRefusedAtLoad) {
    auto item = [](int kind) {
        return Engine::Value(Engine::ValueDict{{"type", Engine::Value(int64_t{kind})}, {"bg", Engine::Value(std::string("UI/Wumpe/Drag/dot"))}});
    };
    struct Case {
        const char* name;
        Engine::ValueList items;
        std::string line;
    };
    // The first case has one item more than the five holders. In the second, the item at index 1
    // has a kind that none of the spaces accepts, and the message must name both the index and the
    // kind.
    const std::vector<Case> cases{
        {"more items than holders", {item(1), item(1), item(2), item(2), item(3), item(4)}, "6 items for 5 holders"},
        {"a kind no space takes", {item(1), item(7)}, "draggableObjects[1] is of kind Type_7"},
    };
    Engine::SceneObject* games = Games();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log for each case keeps an earlier case's line from satisfying this one's
        // check.
        log.Clear();
        auto made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_Bonus")->Instantiate(*world, games);
        auto* panel = made->GetComponent<ItemLevelBonus>();
        Engine::ValueDict fields{{"type", Engine::Value(int64_t{9})},
                                 {"draggableObjectTemplate", Engine::Value(std::string("UI/Wumpe/Items/Drag/ItemDraggable"))},
                                 {"draggableObjects", Engine::Value(c.items)}};
        auto asset = Qorv::ZIVIDA::LevelObjectBase::FromFields("wumpe/levels/test/Bonus", fields);
        panel->InitLevel(asset.get(), Location(0));
        EXPECT_TRUE(panel->Items().empty()) << "nothing is dealt";
        // -1 and not 0: a refused level stays distinct from one whose items have all been placed.
        EXPECT_EQ(panel->ActiveItemsCount(), -1);
        EXPECT_TRUE(Reported("wumpe/levels/test/Bonus.json", c.line)) << c.line;
        world->Destroy(made);
        Step();
    }
    // The error lines were provoked on purpose, so none is left in the log.
    log.Clear();
}

} // namespace
} // namespace QorvKidsTest
