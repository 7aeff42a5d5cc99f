// The upgrade shop and the time-warp shop in the shipped start scene, through the canvas: a line
// is raised one grade for upgrade points and shows "max level" at its last grade; a time warp is
// bought for gems, pays its income and opens its congratulation, whose exit returns to the shop;
// too few gems buy nothing and open nothing.

#include "tests/editions/idle_merge/shop/ShopsSceneFixture.h"

#include "core/contracts/ILocalization.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataTimeWarp.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowNewDepartmentCongratulateTessark.h"
#include "editions/idle_merge/shop/ItemShopBoostTessarks.h"
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"
#include "editions/idle_merge/shop/WindowShopBoostTessark.h"
#include "editions/idle_merge/shop/WindowShopTycoonTessark.h"

namespace QorvShopsTest {
namespace {

using UpgradeShop = ShopsScene;
using WarpShop = ShopsScene;

TEST_F(UpgradeShop, ALineIsRaisedOneGradeForUpgradePointsUpToItsLastGrade) {
    Tap(Named("Menu_upgrades"));
    auto* shop = Find<WindowShopTycoonTessark>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->OnScreen());
    std::vector<ItemShopTycoonTessarks*> rows = shop->Rows();
    ASSERT_EQ(rows.size(), 1u) << "one line of place 2";
    ItemShopTycoonTessarks* row = rows[0];
    DataPermanentBonus* line = row->Line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ReferenceId(), "permanentBonuses.offlineEarnings");
    EXPECT_EQ(TextOf(row->levelText->Owner()), ExtensionMethods::Translate("c_level_full") + " 1");
    EXPECT_TRUE(row->arrowPlacer->ActiveSelf());
    EXPECT_FALSE(row->buyButton->IsInteractable()) << "no upgrade point yet";

    // The rows follow the lines; the purse is read again at the next showing.
    Resource("resources.premium").Set(1.0);
    Request({Page::Main});
    Tap(Named("Menu_upgrades"));
    ASSERT_TRUE(row->buyButton->IsInteractable());
    Tap(row->buyButton->Owner());
    EXPECT_EQ(line->Grade(), 1);
    EXPECT_EQ(Resource("resources.premium").Value(), 0.0);
    EXPECT_EQ(TextOf(row->levelText->Owner()), ExtensionMethods::Translate("c_level_full") + " 2");
    EXPECT_EQ(TextOf(row->buttonBuyText->Owner()), ExtensionMethods::Translate("c_level_up"));

    // At the last grade: "max level", no price, arrow or target, and no press.
    line->SetGrade(10);
    line->Send();
    Step();
    EXPECT_EQ(TextOf(row->buttonBuyText->Owner()), ExtensionMethods::Translate("c_max_level"));
    EXPECT_FALSE(row->itemPricePlacer->ActiveSelf());
    EXPECT_FALSE(row->arrowPlacer->ActiveSelf());
    EXPECT_FALSE(row->amountToText->Owner()->ActiveSelf());
    EXPECT_FALSE(row->buyButton->IsInteractable());
    EXPECT_EQ(TextOf(row->levelText->Owner()), ExtensionMethods::Translate("c_level_full") + " 10");
}

TEST_F(WarpShop, AWarpBoughtForGemsPaysItsIncomeAndItsCongratulationReturnsToTheShop) {
    // A ship sails, so the board has an income.
    DataSlots& board = profile->Slots();
    board.Slot(0)->SetUnit("units.ship003", UnitAction::Moved);
    board.Slot(0)->SetState(UnitState::Busy);
    Step(2);

    // The button shows once time warps open, with a ship of level 8; their congratulation comes
    // when the next window hides (here the shop, closed at once).
    SceneObject* button = Named("Menu_timewarps");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf()) << "a new player has no time warps yet";
    Unit(8).IncrementOwnNumber(false);
    Step();
    ASSERT_TRUE(button->ActiveSelf());
    Tap(button);
    Request({Page::Main});
    Step(2);
    auto* feature = Find<WindowNewDepartmentCongratulateTessark>();
    ASSERT_NE(feature, nullptr);
    ASSERT_TRUE(feature->OnScreen());
    EXPECT_EQ(feature->IconPath(), "UI/Icons/Features/timeWarps");
    Tap(feature->btnExit->Owner());

    Tap(button);
    auto* shop = Find<WindowShopBoostTessark>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->OnScreen());
    std::vector<ItemShopBoostTessarks*> rows = shop->Rows();
    ASSERT_EQ(rows.size(), 3u);
    DataTimeWarp* warp = rows[0]->Warp();
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->ReferenceId(), "timeWarps.hours2");

    // Too few gems (20 asked): nothing bought, nothing opened.
    DataResource& gems = Resource("resources.gems");
    DataResource& gold = Resource("resources.gold");
    ASSERT_LT(gems.Value(), 20.0);
    const size_t pages = SetPages().size();
    Tap(rows[0]->buyButton->Owner());
    EXPECT_EQ(warp->Count(), 0);
    EXPECT_EQ(SetPages().size(), pages) << "no congratulation for a warp not bought";
    EXPECT_TRUE(shop->OnScreen());

    gems.Set(25.0);
    const double goldBefore = gold.Value();
    Tap(rows[0]->buyButton->Owner());
    EXPECT_EQ(warp->Count(), 1);
    EXPECT_EQ(gems.Value(), 5.0);
    EXPECT_GT(gold.Value(), goldBefore) << "two hours of the board's income";
    auto* congratulation = Find<WindowIPriceCongratulateTessark>();
    ASSERT_NE(congratulation, nullptr);
    EXPECT_TRUE(congratulation->OnScreen());
    EXPECT_FALSE(shop->OnScreen());
    EXPECT_EQ(congratulation->FromPage(), Page::BoostShop);
    EXPECT_FALSE(TextOf(congratulation->txtUpgradeDescription->Owner()).empty());

    Tap(congratulation->btnExit->Owner());
    EXPECT_FALSE(congratulation->OnScreen());
    EXPECT_TRUE(shop->OnScreen()) << "the exit returns to the time-warp shop";
    EXPECT_EQ(warp->Count(), 1);
}

} // namespace
} // namespace QorvShopsTest
