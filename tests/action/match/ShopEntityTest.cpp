/*
 * Takes shop items through Locked, Priced, Available and Selected and checks what each move costs,
 * pays back and stores. Small profile, rank and stack services supply the credits, the level and
 * the slots that an item looks at. An item's state is kept in the settings under a key made from
 * its id, so a new entity with the same id stands for the same item in the next run. Settings and
 * Saves are global, which is why the fixture swaps them around each test.
 */
#include "tests/core/CoreFixture.h"
#include "tests/data/QuietProfile.h"

#include "action/match/shop/ShopEntity.h"
#include "data/contracts/IRankSystem.h"
#include "data/contracts/IStackController.h"
#include "data/profile/Saves.h"
#include "data/reference/ReferenceRank.h"
#include "engine/ISettingsStore.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qorv;

namespace {

// Keeps the credits in a plain number that tests set before a purchase or sale and read after it.
class Wallet : public QorvTest::QuietProfile {
public:
    int32_t credits = 0;
    int32_t Credits() override { return credits; }
    void SetCredits(int32_t value) override { credits = value; }
};

// Answers every lookup with the same rank object, so one SetLevel call changes the player's rank
// for items already made.
class Ranks : public StaticBehaviour, public IRankSystem {
public:
    ReferenceRank rank;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }
    IRank* Current() override { return &rank; }
    IRank* GetRank(int) override { return &rank; }
    IRank* GetRank(double) override { return &rank; }
};

class Stack : public StaticBehaviour, public IStackController {
public:
    std::vector<int32_t> ids;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::StackController; }
    const std::vector<StackItem>& StackBase() override { return items; }
    // The slot is the position in ids: with {7, 8}, weapon 8 is in slot 1 and weapon 5 gives -1. A
    // repeated id yields its first place.
    int32_t GetSlotID(int32_t weaponId) override {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == weaponId) return static_cast<int32_t>(i);
        return -1;
    }

private:
    // Stays empty, so an item can learn that it is in the stack only from GetSlotID.
    std::vector<StackItem> items;
};

// Every case starts on a fresh device; Restart is the next run (the stored settings remain).
class ShopEntityTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        // SetCurrent hands back the store it replaces; it is kept here so that TearDown can return
        // it. Saves is reset after the swap, so nothing it held from the earlier store is carried
        // into the test.
        previousStore = Engine::Settings::SetCurrent(nullptr);
        Saves::ResetInstance();
        wallet = Create<Wallet>("Profile");
        ranks = Create<Ranks>("Ranks");
        ranks->rank.SetLevel(1);
    }
    void TearDown() override {
        // Saves goes first, so its next instance starts on the restored store and not on this
        // test's values.
        Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousStore));
    }

    // The entity is constructed empty and filled in afterwards, so its stored state can be looked
    // up by id only once Make has set the fields. A plain number as price is an amount of Credits.
    std::unique_ptr<ShopEntity> Make(int32_t id, Qorv::Cost price, ItemShopState defaultState = ItemShopState::Locked,
                                     Qorv::ItemShopType type = Qorv::ItemShopType::ItemPrimary) {
        auto entity = std::make_unique<ShopEntity>();
        entity->id = id;
        entity->title = "weapon_" + std::to_string(id);
        entity->cost = std::move(price);
        entity->defaultState = defaultState;
        entity->itemShopType = type;
        return entity;
    }
    // Entities already made keep what they have in memory; to see the stored state, make a new one
    // with the same id.
    void Restart() { Saves::ResetInstance(); }

    std::unique_ptr<Engine::ISettingsStore> previousStore;
    Wallet* wallet = nullptr;
    Ranks* ranks = nullptr;
};

TEST_F(ShopEntityTest, AnItemGoesFromLockedToPricedToBoughtAndSelectedAndBackAndKeepsItAcrossARestart) {
    auto gun = Make(5, 1000);
    EXPECT_EQ(gun->State(), ItemShopState::Locked);
    // Out of order: nothing changes.
    gun->Select();
    gun->Deselect();
    gun->Buy();
    EXPECT_EQ(gun->State(), ItemShopState::Locked);
    EXPECT_TRUE(log.Contains("[Shop Entity] weapon_5 come to Buy with non priced state!", Engine::LogLevel::Info));

    gun->Unlock();
    EXPECT_EQ(gun->State(), ItemShopState::Priced);
    // One credit short of the price, the closest case that must be refused.
    wallet->credits = 999;
    EXPECT_FALSE(gun->IsBuyAvailable());
    gun->Buy();
    EXPECT_EQ(wallet->credits, 999);
    wallet->credits = 1500;
    EXPECT_TRUE(gun->IsBuyAvailable());
    gun->Buy();
    EXPECT_EQ(wallet->credits, 500);
    EXPECT_EQ(gun->State(), ItemShopState::Available);
    gun->Select();
    EXPECT_EQ(gun->State(), ItemShopState::Selected);
    // The state is stored as its number. The fallback of -1 tells a missing entry from a stored
    // one.
    EXPECT_EQ(Engine::Settings::Current().GetInt("_ItemShop_5_Status", -1), static_cast<int>(ItemShopState::Selected));

    // The next run reads what was stored.
    Restart();
    auto again = Make(5, 1000);
    EXPECT_EQ(again->State(), ItemShopState::Selected);
    again->Deselect();
    EXPECT_EQ(again->State(), ItemShopState::Available);
    // A sale pays back 80 %, truncated, from Available or Selected.
    again->Sell();
    // 500 were left after the purchase, and 80 % of 1000 adds 800.
    EXPECT_EQ(wallet->credits, 1300);
    EXPECT_EQ(again->State(), ItemShopState::Priced);
    again->Sell();
    EXPECT_TRUE(log.Contains("come to Sell with non priced state!", Engine::LogLevel::Info));
    // The item is Priced after the first sale, so it cannot be paid back twice.
    EXPECT_EQ(wallet->credits, 1300);
}

TEST_F(ShopEntityTest, SalesPayBackTheTruncatedShareAndAnItemWithoutPriceCannotBeBought) {
    struct Case {
        const char* name;
        Qorv::Cost price;
        int32_t paidBack;
    };
    // 80 % of 999 is 799.2 and of 1 is 0.8; both lose their fraction. The Gold price has no
    // Credits amount to take a share of.
    const std::vector<Case> cases{{"999 pays 799", 999, 799}, {"1 pays 0", 1, 0}, {"1000 pays 800", 1000, 800},
                                  {"no Credits amount pays nothing", Qorv::Cost(ValutaName::Gold, 50), 0}};
    int32_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id each time, since an item with a used id could pick up the state its predecessor
        // stored. The sale leads to Priced even where it pays nothing.
        auto item = Make(id++, c.price, ItemShopState::Available);
        wallet->credits = 0;
        item->Sell();
        EXPECT_EQ(wallet->credits, c.paidBack);
        EXPECT_EQ(item->State(), ItemShopState::Priced);
    }
    // A price with no Credits amount (-1) is never buyable: buying would add credits.
    auto free = Make(30, Qorv::Cost(ValutaName::Gold, 50), ItemShopState::Priced);
    // Ten credits exceed -1, so comparing amounts alone would allow the purchase and leave 11.
    wallet->credits = 10;
    EXPECT_FALSE(free->IsBuyAvailable());
    free->Buy();
    EXPECT_EQ(wallet->credits, 10);
    EXPECT_EQ(free->State(), ItemShopState::Priced);
}

TEST_F(ShopEntityTest, TheRankPricesItemsTheStackSelectsBoughtPrimariesAndTheEmptyItemIsNeverSelected) {
    auto early = Make(1, 100);
    early->level = 1;
    auto later = Make(2, 100);
    later->level = 3;
    // Within the rank at its first look: priced without the new mark.
    early->SetEntityStatus();
    EXPECT_EQ(early->State(), ItemShopState::Priced);
    EXPECT_FALSE(early->IsNew());
    // Seen locked, priced after a rank-up: new.
    later->SetEntityStatus();
    EXPECT_EQ(later->State(), ItemShopState::Locked);
    // Raises the shared rank from 1 to 3, just enough for the later item; the same entity must be
    // asked again, because the new mark depends on its having been seen locked.
    ranks->rank.SetLevel(3);
    later->SetEntityStatus();
    EXPECT_EQ(later->State(), ItemShopState::Priced);
    EXPECT_TRUE(later->IsNew());

    // A bought primary in the stack loads as Selected (in memory only); other kinds do not.
    auto* stack = Create<Stack>("Stack");
    // Both bought items are in the stack, in slots 0 and 1, so their kind is what separates the
    // two results.
    stack->ids = {7, 8};
    auto primary = Make(7, 100, ItemShopState::Available);
    auto grenade = Make(8, 100, ItemShopState::Available, Qorv::ItemShopType::ItemGrenade);
    EXPECT_EQ(primary->State(), ItemShopState::Selected);
    EXPECT_EQ(grenade->State(), ItemShopState::Available);
    // Still missing from the settings: being selected through the stack is not written back.
    EXPECT_EQ(Engine::Settings::Current().GetInt("_ItemShop_7_Status", -1), -1);

    auto empty = Make(0, 0, ItemShopState::Available, Qorv::ItemShopType::ItemEmpty);
    empty->Select();
    EXPECT_EQ(empty->State(), ItemShopState::Available);

    // A stored value that is no state reads as the default.
    Engine::Settings::Current().SetInt("_ItemShop_40_Status", 9);
    auto spoiled = Make(40, 100, ItemShopState::Locked);
    EXPECT_EQ(spoiled->State(), ItemShopState::Locked);
    EXPECT_TRUE(log.Contains("stored state 9 is no state", Engine::LogLevel::Error));
}

} // namespace
