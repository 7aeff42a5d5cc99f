// The ship shop in the shipped start scene, through the canvas: the menu button opens it, its rows
// follow the player's ships and purse, ships are bought for gold, for gems and for a local video,
// grades in the upgrades tab, a short purse opens the exchange, and closes are counted for the ad.

#include "tests/editions/idle_merge/shop/ShopsSceneFixture.h"

#include "data/prices/IPrice.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/UnitBoxType.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowNewDepartmentCongratulateTessark.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/shop/ItemRequirementViewTessarks.h"
#include "editions/idle_merge/shop/ItemShopOthersTessarks.h"
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"
#include "editions/idle_merge/shop/ShopGrade.h"
#include "editions/idle_merge/shop/WindowShopTessark.h"
#include "engine/ui/Image.h"


namespace QorvShopsTest {
namespace {

class ShipShop : public ShopsScene {
protected:
    WindowShopTessark& Open() {
        Tap(Named("Menu_shop"));
        auto* shop = Find<WindowShopTessark>();
        EXPECT_NE(shop, nullptr);
        EXPECT_TRUE(shop->OnScreen());
        return *shop;
    }
    static SceneObject* BuyButton(ItemShopUnitTessarks* row) { return row->buttonBuy->Owner(); }
    /// The picture an image shows, as its resources path.
    static std::string Sprite(const Engine::UI::Image* image) {
        std::string path = image ? image->GetSprite().path : "";
        if (path.size() > 4 && path.ends_with(".png")) path.resize(path.size() - 4);
        return path;
    }
};

TEST_F(ShipShop, RowsShowEachShipKindInOrderWithItsStateAndPrice) {
    WindowShopTessark& shop = Open();
    std::vector<ItemShopUnitTessarks*> rows = shop.UnitRows();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->Unit(), &Unit(static_cast<int>(i) + 1));
    Unit(1).IncrementOwnNumber(false);
    Unit(2).IncrementOwnNumber(false);
    Resource("resources.gold").Set(120.0);
    Step();

    const struct {
        int level;
        const char* name;
        const char* icon;
        bool priceButton;
        const char* currency;
        bool interactable;
        const char* back;
    } cases[] = {
        // owned, gold it can pay: its name and the gold back
        {1, "units.ship001.name", "UI/Icons/Units/unit_1_slot", true, "resources.gold", true, "UI/Common/button_green"},
        // owned, for gems (level 4 is not owned yet), 10 gems in the purse
        {2, "units.ship002.name", "UI/Icons/Units/unit_2_slot", true, "resources.gems", true, "UI/Common/button_blue"},
        // never owned, and its row opens only once it is: hidden, with the badge of its level
        {3, "??????", "UI/Icons/Units/unit_3_hidden", false, nullptr, false, nullptr},
        {4, "??????", "UI/Icons/Units/unit_4_hidden", false, nullptr, false, nullptr},
    };
    for (const auto& c : cases) {
        ItemShopUnitTessarks* row = rows[static_cast<size_t>(c.level - 1)];
        SCOPED_TRACE("ship level " + std::to_string(c.level));
        const std::string name = TextOf(row->unitName->Owner());
        if (std::string(c.name) == "??????") EXPECT_EQ(name, "??????");
        else EXPECT_NE(name, "??????");
        EXPECT_EQ(Sprite(row->unitIcon.Get()), c.icon);
        EXPECT_EQ(row->IsPriceButton(), c.priceButton);
        EXPECT_EQ(row->buttonBuy->IsInteractable(), c.interactable);
        EXPECT_EQ(row->levelcontainer->ActiveSelf(), c.level <= 2) << "the level shows once owned";
        if (c.priceButton) {
            ASSERT_NE(row->PriceInfo(), nullptr);
            EXPECT_EQ(row->PriceInfo()->ResourceId(), c.currency);
            EXPECT_EQ(Sprite(row->btnBackImage.Get()), c.back);
        } else {
            auto* badge = dynamic_cast<ItemRequirementViewTessarks*>(row->BuyButtonItem());
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(TextOf(badge->levelText->Owner()), std::to_string(c.level));
            EXPECT_EQ(badge->Owner()->Name(), "ItemRequirement[units.ship00" + std::to_string(c.level) + "]");
        }
    }
    // Gold the purse cannot pay: the unavailable back and no press.
    Resource("resources.gold").Set(10.0);
    Step();
    EXPECT_EQ(Sprite(rows[0]->btnBackImage.Get()), "UI/Common/button_gray");
    EXPECT_FALSE(rows[0]->buttonBuy->IsInteractable());
    // The bars are made again with the ship's values once it is owned, marked unavailable before.
    EXPECT_EQ(rows[0]->charactersPlacer->Children().size(), 2u);
}

TEST_F(ShipShop, BuysAShipForGoldForGemsAndForALocalVideo) {
    WindowShopTessark& shop = Open();
    std::vector<ItemShopUnitTessarks*> rows = shop.UnitRows();
    ASSERT_GE(rows.size(), 2u);
    DataResource& gold = Resource("resources.gold");
    DataResource& gems = Resource("resources.gems");
    ASSERT_EQ(gold.Value(), 250.0);

    // Gold: the first ship lands as a closed shop box.
    Tap(BuyButton(rows[0]));
    EXPECT_EQ(gold.Value(), 150.0);
    EXPECT_EQ(SlotsHolding("units.ship001"), 1u);
    EXPECT_EQ(Unit(1).BuyNumber(), 1);

    // Gems: level 2 owned, level 4 not: its price is 10 gems.
    Unit(2).IncrementOwnNumber(false);
    Step();
    ASSERT_EQ(rows[1]->PriceInfo()->ResourceId(), "resources.gems");
    Tap(BuyButton(rows[1]));
    EXPECT_EQ(gems.Value(), 0.0);
    EXPECT_EQ(SlotsHolding("units.ship002"), 1u);

    // A video: with level 5 the highest owned, level 2 is offered for one.
    SwitchOnLocalAds();
    for (int level = 3; level <= 5; ++level) Unit(level).IncrementOwnNumber(false);
    // A row takes the new price when it is shown again. Owning level 5 opens the random bonuses,
    // whose congratulation comes first, as soon as the shop has hidden.
    Request({Page::Main});
    Step(2);
    auto* feature = Find<WindowNewDepartmentCongratulateTessark>();
    ASSERT_NE(feature, nullptr);
    ASSERT_TRUE(feature->OnScreen());
    EXPECT_EQ(feature->IconPath(), "UI/Icons/Features/randomBonuses");
    Tap(feature->btnExit->Owner());
    EXPECT_FALSE(feature->OnScreen());
    Tap(Named("Menu_shop"));
    ASSERT_EQ(rows[1]->PriceInfo()->ResourceId(), "resources.ads");
    EXPECT_TRUE(rows[1]->buttonBuy->IsInteractable());
    const double goldBefore = gold.Value();
    Tap(BuyButton(rows[1]));
    EXPECT_EQ(SlotsHolding("units.ship002"), 1u) << "the ship comes when the video was watched";
    Wait(0.5);
    EXPECT_EQ(SlotsHolding("units.ship002"), 2u);
    EXPECT_EQ(gold.Value(), goldBefore);
    EXPECT_EQ(gems.Value(), 0.0);
}

TEST_F(ShipShop, AFullBoardShowsTheCaptionForItsSecondsAndBuysNothing) {
    WindowShopTessark& shop = Open();
    DataSlots& board = profile->Slots();
    for (size_t i = 0; i < board.Items().size(); ++i)
        if (board.Slot(i)->UnitId().empty()) board.Slot(i)->SetUnit("units.ship001", UnitAction::Moved);
    ASSERT_EQ(board.GetFree(), nullptr);
    const double gold = Resource("resources.gold").Value();
    ItemShopUnitTessarks* first = shop.UnitRows()[0];
    const size_t buys = Heard(Message::ItemShopBuy);

    Tap(BuyButton(first));
    EXPECT_TRUE(shop.noSlotsCaptionPlacer->ActiveSelf());
    Wait(1.5);
    Tap(BuyButton(first));  // a second try restarts the caption's time
    Wait(1.5);
    EXPECT_TRUE(shop.noSlotsCaptionPlacer->ActiveSelf());
    Wait(1.0);
    EXPECT_FALSE(shop.noSlotsCaptionPlacer->ActiveSelf());
    EXPECT_EQ(Heard(Message::ItemShopBuy), buys);
    EXPECT_EQ(Resource("resources.gold").Value(), gold);
}

TEST_F(ShipShop, TheUpgradesTabListsNextGradesFirstBuysThemAndSendsAShortPurseToTheExchange) {
    // The order of the tab for a line at grade 3 and one at its last grade.
    auto* lines = profile->GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses);
    ASSERT_NE(lines, nullptr);
    auto* track = lines->GetItem<DataPermanentBonus>("permanentBonuses.trackEarning");
    auto* discount = lines->GetItem<DataPermanentBonus>("permanentBonuses.unitsDiscount");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(discount, nullptr);
    {
        const struct {
            int64_t track, discount;
            std::vector<std::pair<std::string, int64_t>> head;
        } cases[] = {
            {0, 0, {{"trackEarning", 1}, {"unitsDiscount", 1}, {"trackEarning", 2}, {"unitsDiscount", 2}}},
            {3, 10, {{"trackEarning", 4}, {"trackEarning", 5}}},
        };
        for (const auto& c : cases) {
            track->SetGrade(c.track);
            discount->SetGrade(c.discount);
            const std::vector<ShopGrade> order = OrderShopGrades(*lines, 1);
            ASSERT_EQ(order.size(), 22u) << "two lines of grades 0 to 10";
            for (size_t i = 0; i < c.head.size(); ++i) {
                EXPECT_NE(order[i].line->ReferenceId().find(c.head[i].first), std::string::npos) << i;
                EXPECT_EQ(order[i].grade->Level(), c.head[i].second) << i;
            }
            if (c.discount == 10) {
                // A line at its last grade: all its grades reached, last in the order.
                EXPECT_EQ(order.back().line, discount);
                EXPECT_EQ(order.back().grade->Level(), 10);
            }
        }
        track->SetGrade(0);
        discount->SetGrade(0);
    }

    Tap(Named("Menu_shop"));
    auto* shop = Find<WindowShopTessark>();
    ASSERT_NE(shop, nullptr);
    const size_t othersClicks = Heard(Message::OthersClick);
    Tap(shop->btnTabOthers->Owner());
    EXPECT_TRUE(shop->OthersTabOpen());
    EXPECT_EQ(Heard(Message::OthersClick), othersClicks + 1);
    std::vector<ItemShopOthersTessarks*> rows = shop->BonusRows();
    ASSERT_EQ(rows.size(), 20u) << "grade 0 gets no row";
    EXPECT_EQ(rows[0]->Grade()->Level(), 1);
    EXPECT_EQ(rows[0]->CurrentState(), ItemShopOthersTessarks::State::Next);
    EXPECT_EQ(rows[2]->CurrentState(), ItemShopOthersTessarks::State::Locked);

    // One upgrade point buys the first line's grade 1; the rows move to the new order.
    Resource("resources.premium").Set(1.0);
    Step();
    DataPermanentBonus* bought = rows[0]->Line();
    Tap(rows[0]->buttonBuy->Owner());
    EXPECT_EQ(bought->Grade(), 1);
    EXPECT_EQ(Resource("resources.premium").Value(), 0.0);
    EXPECT_EQ(rows[0]->CurrentState(), ItemShopOthersTessarks::State::Owned);
    rows = shop->BonusRows();
    EXPECT_EQ(rows.back()->Line(), bought) << "the grade reached goes last";
    EXPECT_EQ(rows.back()->Grade()->Level(), 1);

    // The other line's grade 1 with no upgrade point left: the exchange, returning to the shop.
    ItemShopOthersTessarks* other = nullptr;
    for (ItemShopOthersTessarks* row : rows)
        if (row->CurrentState() == ItemShopOthersTessarks::State::Next && row->Line() != bought) other = row;
    ASSERT_NE(other, nullptr);
    const size_t heardBefore = heard.received.size();
    Tap(other->buttonBuy->Owner());
    EXPECT_EQ(other->Line()->Grade(), 0);
    bool exchangeOpened = false;
    for (size_t i = heardBefore; i < heard.received.size(); ++i) {
        const auto& r = heard.received[i];
        if (r.message == Message::SetPage && ExtensionMethods::Get<Page>(r.parameters, 0) == Page::CurrencyExchange)
            exchangeOpened = ExtensionMethods::Get<Page>(r.parameters, 1) == Page::Shop;
    }
    EXPECT_TRUE(exchangeOpened) << "SetPage [CurrencyExchange, Shop]";
    EXPECT_FALSE(shop->OnScreen());

    // The grade's congratulation was queued: it opened once the shop had hidden, over the exchange.
    auto* congratulation = Find<WindowIPriceCongratulateTessark>();
    ASSERT_NE(congratulation, nullptr);
    EXPECT_TRUE(congratulation->OnScreen());
    EXPECT_EQ(congratulation->Bonus()->ResourceId(), bought->ReferenceId());
    Tap(congratulation->btnExit->Owner());
    EXPECT_FALSE(congratulation->OnScreen());
}

TEST_F(ShipShop, ClosesAfterTheFirstThirtySecondsAreCountedAndEveryFifthTriesTheAd) {
    auto* shop = Find<WindowShopTessark>();
    ASSERT_NE(shop, nullptr);
    DataResource& counter = Resource("resources.shopCloseCount");
    const struct {
        double playSeconds;
        double counted;
        bool adTried;
    } closes[] = {
        {5.0, 0.0, false}, {30.0, 0.0, false},  // the first 30 s count nothing
        {31.0, 1.0, false}, {40.0, 2.0, false}, {50.0, 3.0, false}, {60.0, 4.0, false},
        {70.0, 5.0, true},  {80.0, 6.0, false}, {90.0, 7.0, false}, {95.0, 8.0, false},
        {99.0, 9.0, false}, {120.0, 10.0, true},
    };
    // Without an ads service the close ad's price says so.
    ExpectError("No ads service: the ad price 'shop.closeAds' cannot be paid");
    for (const auto& c : closes) {
        EXPECT_EQ(shop->CountClose(c.playSeconds), c.adTried) << c.playSeconds << " s";
        EXPECT_EQ(counter.Value(), c.counted) << c.playSeconds << " s";
    }

    // A real close once the ad can be shown: the fifth counted close shows the close ad.
    SwitchOnLocalAds();
    counter.Set(4.0);
    Wait(31.0);
    Tap(Named("Menu_shop"));
    ASSERT_TRUE(shop->OnScreen());
    const double before = Resource("resources.timeShopCloseAds").Value();
    Tap(Child(shop, "Panel/Close"));
    EXPECT_FALSE(shop->OnScreen());
    EXPECT_EQ(counter.Value(), 5.0);
    EXPECT_NE(Resource("resources.timeShopCloseAds").Value(), before) << "the ad's cooldown started";
    Wait(0.5);
}

} // namespace
} // namespace QorvShopsTest
