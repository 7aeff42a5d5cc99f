// The inventory: its standard slots, the weight limit, the ordered rules of TrySetItem with and
// without force, consumables, costs.

#include "tests/core/CoreFixture.h"

#include "action/weapons/inventory/Consumable.h"
#include "action/weapons/inventory/Cost.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/types/Page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Qorv;
using Engine::LogLevel;

// Each test starts with one unit and an inventory holding empty standard slots. Items are made
// apart from it and enter only through TrySetItem or Change, so a test decides what is held and in
// which order.
class InventoryTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        unit = world.CreateObject("Unit");
        inventory = unit->AddComponent<Inventory>();
        inventory->Init();
    }

    /// An item lying in the world, with a watcher of what it sends.
    InventoryItem* Item(const std::string& name, ItemShopType type, int weight, int id = 1) {
        auto* item = Create<InventoryItem>(name);
        item->itemType = type;
        item->weight = weight;
        // GetItem finds an item by its type and id together, so tests that look items up give each
        // its own id. The default of 1 serves the others.
        item->id = id;
        // Every item made here reports to the same watcher, so its ItemDropped count covers all of
        // a test's items together.
        item->AddSubscriber(&watcher);
        return item;
    }

    Engine::SceneObject* unit = nullptr;
    Inventory* inventory = nullptr;
    QorvTest::BusWatcher watcher;
};

TEST_F(InventoryTest, InitMakesThePrimarySecondaryAndConsumableSlots) {
    struct Case {
        ItemShopType type;
        int maxSize;
    };
    // A maximum size of -1 stands for no limit on the number of items: the test with fifty
    // consumables fills that slot without being refused by it.
    for (Case c : {Case{ItemShopType::ItemPrimary, 2}, Case{ItemShopType::ItemSecondary, 1},
                   Case{ItemShopType::ItemConsumable, -1}}) {
        SCOPED_TRACE(ToString(c.type));
        ASSERT_NE(inventory->Slot(c.type), nullptr);
        EXPECT_EQ(inventory->Slot(c.type)->MaxSize(), c.maxSize);
        EXPECT_EQ(inventory->Slot(c.type)->CurrentSize(), 0);
    }
    EXPECT_EQ(inventory->Slot(ItemShopType::ItemHelmet), nullptr);
    EXPECT_EQ(inventory->weight, 50);
}

TEST_F(InventoryTest, TheWeightLimitCountsEveryItemHeld) {
    Consumable rounds(7, 30);
    // 40 held: 10 more reaches the limit, 11 passes it.
    inventory->weight = 50;
    ASSERT_TRUE(inventory->TrySetItem(Item("Rifle", ItemShopType::ItemPrimary, 30), false));
    ASSERT_TRUE(inventory->TrySetItem(Item("Pistol", ItemShopType::ItemSecondary, 10), false));
    EXPECT_EQ(inventory->CurrentWeight(), 40);

    // The primary slot has room for two and holds one, so only the weight can be the reason here:
    // 40 + 11 = 51 is above 50.
    EXPECT_FALSE(inventory->TrySetItem(Item("Heavy", ItemShopType::ItemPrimary, 11), false));
    // The message names the weight of the refused item first and the weight already held second,
    // not the limit.
    EXPECT_TRUE(log.Contains("Item is too heavy: '11' from '40'", LogLevel::Error));
    // Checked before the slot rules, also when force would have made room.
    EXPECT_FALSE(inventory->TrySetItem(Item("HeavyPistol", ItemShopType::ItemSecondary, 11), true));
    EXPECT_EQ(inventory->CurrentWeight(), 40);

    EXPECT_TRUE(inventory->TrySetItem(Item("Light", ItemShopType::ItemPrimary, 10), false));
    EXPECT_EQ(inventory->CurrentWeight(), 50);
}

TEST_F(InventoryTest, FiftyConsumablesFillTheLimitWhateverTheirCounts) {
    // The inventory is given plain pointers, so the test must own the consumables. Holding them by
    // unique_ptr keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Consumable>> held;
    // Each consumable weighs 1 whatever its count, so fifty of them with 1000 rounds each come to
    // exactly 50, and the next one would make 51.
    for (int i = 0; i < 50; ++i) {
        held.push_back(std::make_unique<Consumable>(i, 1000));
        ASSERT_TRUE(inventory->TrySetItem(held.back().get(), false)) << i;
    }
    Consumable oneMore(99, 1);
    EXPECT_FALSE(inventory->TrySetItem(&oneMore, false));
    EXPECT_TRUE(log.Contains("Item is too heavy: '1' from '50'", LogLevel::Error));
}

TEST_F(InventoryTest, RefusalsAreLoggedInTheirOrder) {
    // The weight of 1 passes the limit, so the refusal comes from the missing helmet slot.
    InventoryItem* helmet = Item("Helmet", ItemShopType::ItemHelmet, 1);
    EXPECT_FALSE(inventory->TrySetItem(helmet, false));
    EXPECT_TRUE(log.Contains("Slot is absent: 'ItemHelmet'", LogLevel::Error));

    InventoryItem* rifle = Item("Rifle", ItemShopType::ItemPrimary, 10);
    ASSERT_TRUE(inventory->TrySetItem(rifle, false));
    EXPECT_TRUE(log.Contains("[<color=cyan>Unit</color>] try to get Item: [<color=green>Rifle=>[Type: ItemPrimary; "
                             "Weight: 10]</color>]",
                             LogLevel::Info));
    // Force makes room in a full slot but does not override the check for duplicates. The rifle is
    // refused and stays held once.
    EXPECT_FALSE(inventory->TrySetItem(rifle, true));
    EXPECT_TRUE(log.Contains("Slot contains: 'Rifle=>[Type: ItemPrimary; Weight: 10]'", LogLevel::Error));
    EXPECT_EQ(inventory->AllItems().size(), 1u);
    // A null item is answered with false, also with force.
    EXPECT_FALSE(inventory->TrySetItem(nullptr, true));
}

TEST_F(InventoryTest, AFullSlotRefusesSilentlyOrDropsItsCurrentItemWithForce) {
    InventoryItem* first = Item("First", ItemShopType::ItemPrimary, 10, 1);
    InventoryItem* second = Item("Second", ItemShopType::ItemPrimary, 10, 2);
    InventoryItem* third = Item("Third", ItemShopType::ItemPrimary, 10, 3);
    ASSERT_TRUE(inventory->TrySetItem(first, false));
    ASSERT_TRUE(inventory->TrySetItem(second, false));
    InventorySlot* slot = inventory->Slot(ItemShopType::ItemPrimary);
    // The item taken last becomes the current one and the one before it the alternative.
    EXPECT_EQ(slot->Current(), second);
    EXPECT_EQ(slot->Alternative(), first);

    // ItemToReplace only answers which item a forced take would drop and changes nothing. For a
    // slot with room, like the empty secondary one, the answer is null.
    EXPECT_EQ(inventory->ItemToReplace(third), second);
    EXPECT_EQ(inventory->ItemToReplace(Item("Pistol", ItemShopType::ItemSecondary, 1)), nullptr);
    // Cleared so that the count of errors below covers the refusal alone. A full slot is an
    // ordinary answer without force, unlike a weight or duplicate refusal, and logs no error.
    log.Clear();
    EXPECT_FALSE(inventory->TrySetItem(third, false));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(watcher.Count(Message::ItemDropped), 0u);

    // The weapon held last goes back to the world: its object leaves the unit where it stands.
    second->Owner()->SetParent(unit);
    // With the unit at x = 5 and the weapon at 1 relative to it, the weapon stands at 6 in the
    // world. After the drop it has no parent and must still read 6, not 1.
    unit->SetLocalPosition({5.0f, 0.0f, 0.0f});
    second->Owner()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(inventory->TrySetItem(third, true));
    // The dropped item leaves its place and the new one goes to the end. The weight is 10 + 10 =
    // 20, so the dropped weapon no longer counts.
    EXPECT_EQ(slot->Items(), (std::vector<IInventoryItem*>{first, third}));
    EXPECT_EQ(slot->Current(), third);
    EXPECT_EQ(slot->Alternative(), first);
    EXPECT_EQ(inventory->CurrentWeight(), 20);
    EXPECT_EQ(watcher.Count(Message::ItemDropped), 1u);
    EXPECT_EQ(second->Owner()->Parent(), nullptr);
    EXPECT_FLOAT_EQ(second->Owner()->Position().x, 6.0f);
}

TEST_F(InventoryTest, AForcedTakeNeverOverfillsASlotWhoseCurrentItemLeftByHand) {
    InventoryItem* first = Item("First", ItemShopType::ItemPrimary, 10, 1);
    InventoryItem* second = Item("Second", ItemShopType::ItemPrimary, 10, 2);
    ASSERT_TRUE(inventory->TrySetItem(first, false));
    ASSERT_TRUE(inventory->TrySetItem(second, false));
    inventory->DropItem(second);
    // Dropping Second left one of the two places free, so Third fits without force and no further
    // drop is announced.
    ASSERT_TRUE(inventory->TrySetItem(Item("Third", ItemShopType::ItemPrimary, 10, 3), false));
    ASSERT_EQ(watcher.Count(Message::ItemDropped), 1u);

    // The slot's current item is still the dropped one: the one held last goes instead, once.
    InventoryItem* fourth = Item("Fourth", ItemShopType::ItemPrimary, 10, 4);
    // First and Third are held, and the answer is Third, the later of them. Naming the stale
    // current item instead would free no place.
    EXPECT_EQ(inventory->ItemToReplace(fourth), inventory->GetItem(ItemShopType::ItemPrimary, 3));
    EXPECT_TRUE(inventory->TrySetItem(fourth, true));
    // The slot must stay at its maximum of 2. Had the forced take tried to drop Second again,
    // Fourth would have become the third item.
    EXPECT_EQ(inventory->Slot(ItemShopType::ItemPrimary)->CurrentSize(), 2);
    EXPECT_EQ(watcher.Count(Message::ItemDropped), 2u);
    EXPECT_EQ(inventory->GetItem(ItemShopType::ItemPrimary, 1), first);
    EXPECT_NE(inventory->GetItem(ItemShopType::ItemPrimary, 4), nullptr);
    EXPECT_EQ(inventory->GetItem(ItemShopType::ItemPrimary, 3), nullptr);
}

TEST_F(InventoryTest, ASecondSecondaryItemWithForceReplacesTheFirst) {
    InventoryItem* pistol = Item("Pistol", ItemShopType::ItemSecondary, 5, 1);
    InventoryItem* revolver = Item("Revolver", ItemShopType::ItemSecondary, 5, 2);
    ASSERT_TRUE(inventory->TrySetItem(pistol, false));
    // The secondary slot has a single place, so the second item is already one too many. With
    // force the newcomer ends up as the only item held.
    EXPECT_FALSE(inventory->TrySetItem(revolver, false));
    EXPECT_TRUE(inventory->TrySetItem(revolver, true));
    EXPECT_EQ(inventory->Slot(ItemShopType::ItemSecondary)->Items(), std::vector<IInventoryItem*>{revolver});
    EXPECT_EQ(inventory->AllItems(), std::vector<IInventoryItem*>{revolver});
}

TEST_F(InventoryTest, AnItemWhoseObjectIsDestroyedReadsAsGone) {
    InventoryItem* rifle = Item("Rifle", ItemShopType::ItemPrimary, 30);
    ASSERT_TRUE(inventory->TrySetItem(rifle, false));
    // Nothing tells the inventory to drop the item. The weight, the list of items and the slot
    // must all come out empty from the object's destruction alone, without handing out a dead
    // pointer.
    world.Destroy(rifle->Owner());
    Step();
    EXPECT_EQ(inventory->CurrentWeight(), 0);
    EXPECT_TRUE(inventory->AllItems().empty());
    EXPECT_EQ(inventory->Slot(ItemShopType::ItemPrimary)->Current(), nullptr);
    EXPECT_EQ(inventory->Slot(ItemShopType::ItemPrimary)->CurrentSize(), 0);
}

TEST_F(InventoryTest, GetConsumableTakesRoundsAndDropsAUsedUpConsumable) {
    struct Case {
        int count;
        int need;
        int left;
        bool kept;
    };
    // Taking 10 of 30 leaves 20. Taking all 30 leaves 0 and drops the consumable. Asking for 45
    // also ends at 0, not -15, and a need of -5 takes nothing and leaves 30, not 35.
    for (Case c : {Case{30, 10, 20, true}, Case{30, 30, 0, false}, Case{30, 45, 0, false}, Case{30, -5, 30, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + " need " + std::to_string(c.need));
        // Initialising again gives each case fresh slots, so one case cannot affect the next.
        inventory->Init();
        log.Clear();
        Consumable rounds(7, c.count);
        ASSERT_TRUE(inventory->TrySetItem(&rounds, false));
        // The return value is the number of rounds left, not the number taken.
        EXPECT_EQ(inventory->GetConsumable(7, c.need), c.left);
        EXPECT_EQ(rounds.Count(), c.left);
        EXPECT_EQ(inventory->GetItem(ItemShopType::ItemConsumable, 7) != nullptr, c.kept);
        EXPECT_EQ(log.Contains("Shell dropped!"), !c.kept);
        // The consumable lives only for this turn of the loop while the inventory holds a pointer
        // to it, so the slot is emptied before it goes out of scope.
        inventory->ClearSlot(ItemShopType::ItemConsumable);
    }
    // An unknown id also gives 0, the same number as a consumable just used up. Only the warning
    // tells the two apart.
    EXPECT_EQ(inventory->GetConsumable(8, 1), 0);
    EXPECT_TRUE(log.Contains("no consumable of id 8", LogLevel::Warning));
}

TEST_F(InventoryTest, ChangeReplacesTheSlotAndCountsTheReplacedWeightAsFreed) {
    ASSERT_TRUE(inventory->TrySetItem(Item("A", ItemShopType::ItemPrimary, 20, 1), false));
    ASSERT_TRUE(inventory->TrySetItem(Item("B", ItemShopType::ItemPrimary, 20, 2), false));
    InventoryItem* big = Item("Big", ItemShopType::ItemPrimary, 45, 3);
    // The slot holds 20 + 20 = 40, and adding 45 would give 85. Change counts those 40 as freed,
    // so only 45 is compared with the limit of 50.
    EXPECT_TRUE(inventory->Change(big));
    EXPECT_EQ(inventory->AllItems(), std::vector<IInventoryItem*>{big});
    // Even with Big's 45 counted as freed, 51 is above 50. That is why the message names 0 as the
    // weight held.
    EXPECT_FALSE(inventory->Change(Item("Huge", ItemShopType::ItemPrimary, 51, 4)));
    EXPECT_TRUE(log.Contains("Item is too heavy: '51' from '0'", LogLevel::Error));
    // Items replaced through Change leave without an ItemDropped message, unlike those pushed out
    // by a forced take.
    EXPECT_EQ(watcher.Count(Message::ItemDropped), 0u);
}

TEST_F(InventoryTest, TheInventoryButtonAsksForTheInventoryPage) {
    auto* ui = Create<QorvTest::TestService>("UI", StaticType::UI);
    // Two near misses: the right key released, and another key pressed. The request needs both the
    // inventory key and the press.
    inventory->Reaction(Message::Button, {ButtonKey::Inventory, ButtonMode::Up});
    inventory->Reaction(Message::Button, {ButtonKey::Use, ButtonMode::Down});
    EXPECT_TRUE(ui->received.empty());
    inventory->Reaction(Message::Button, {ButtonKey::Inventory, ButtonMode::Down});
    ASSERT_EQ(ui->received.size(), 1u);
    EXPECT_EQ(ui->received[0].message, Message::RequestPage);
    EXPECT_EQ(ExtensionMethods::Get<Page>(ui->received[0].parameters, 0), Page::Inventory);
    // The page and the inventory are both read at index 0 of one message: the index counts among
    // the parameters of the type asked for, not among all of them.
    EXPECT_EQ(ExtensionMethods::Get<IInventory*>(ui->received[0].parameters, 0), inventory);
}

TEST_F(InventoryTest, ANullSubscriberIsLogged) {
    InventoryItem* item = Item("Rifle", ItemShopType::ItemPrimary, 1);
    // Adding null is reported with the component's type and the object's name, so the log leads to
    // the object that was set up wrongly.
    item->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [InventoryItem] Rifle", LogLevel::Error));
}

TEST(CostTest, ConvertsToCreditsAndPrintsItsFirstAmount) {
    Cost fromValue(300);
    // A cost made from a bare number is an amount in credits. A currency it does not hold reads as
    // -1, so a caller can tell it from a price of 0.
    EXPECT_EQ(static_cast<int32_t>(fromValue), 300);
    EXPECT_EQ(fromValue.GetCost(ValutaName::Point), -1);
    EXPECT_EQ(fromValue.ToString(), "300");

    Cost mixed(std::vector<Valuta>{Valuta(ValutaName::Gold, 12), Valuta(ValutaName::Credits, 500),
                                   Valuta(ValutaName::Point, 3)});
    // Printing takes the first amount in the list, here 12 in gold, while the conversion to a
    // number looks for credits wherever they stand and finds 500. The two agree only when credits
    // come first.
    EXPECT_EQ(mixed.ToString(), "12");
    EXPECT_EQ(static_cast<int32_t>(mixed), 500);
    EXPECT_EQ(mixed.GetCost(ValutaName::Point), 3);
    EXPECT_EQ(Cost().ToString(), "");
    EXPECT_EQ(static_cast<int32_t>(Cost()), -1);
}

TEST(CostTest, OfTwoAmountsInOneCurrencyTheFirstCounts) {
    Engine::LogCapture log;
    Cost twice(std::vector<Valuta>{Valuta(ValutaName::Credits, 5), Valuta(ValutaName::Credits, 9)});
    // The later amount of 9 is neither added nor used in place of the first: the answer is 5, and
    // the warning reports the doubled currency.
    EXPECT_EQ(twice.GetCost(ValutaName::Credits), 5);
    EXPECT_TRUE(log.Contains("a second amount in Credits", Engine::LogLevel::Warning));
}

} // namespace
