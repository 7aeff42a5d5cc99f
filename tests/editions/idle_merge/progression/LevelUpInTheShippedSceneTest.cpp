// The level-up window in the shipped start scene: passing a rank opens it with the new rank's
// rewards, which the rank service has paid exactly once; its OK button returns to the board, and
// a congratulation returns only to a page its list allows.

#include "tests/editions/idle_merge/shop/ShopsSceneFixture.h"

#include "core/contracts/ILocalization.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/career/ItemExperienceTessarks.h"
#include "editions/idle_merge/progression/ItemLevelUpAwardTessarks.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace QorvShopsTest {
namespace {

using LevelUp = ShopsScene;

TEST_F(LevelUp, PassingARankShowsItsRewardsPaidOnce) {
    auto* window = Find<WindowLevelUpTessark>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->OnScreen());
    DataSlots& board = profile->Slots();
    const size_t slots = board.Items().size();
    DataResource& gems = Resource("resources.gems");
    DataResource& premium = Resource("resources.premium");
    const double gemsBefore = gems.Value();
    const double premiumBefore = premium.Value();

    // Rank 2 begins at 120 experience: 5 gems, 1 upgrade point and a board slot.
    Resource("resources.experience").Increment(130.0);
    Step(3);
    ASSERT_TRUE(window->OnScreen());
    ASSERT_NE(window->Rank(), nullptr);
    EXPECT_EQ(window->Rank()->Level(), 2);
    EXPECT_EQ(TextOf(window->txtUserLevel->Owner()), "2");
    std::vector<UI::IUIItem*> rows = window->RewardItems();
    ASSERT_EQ(rows.size(), 3u);
    auto* gemRow = dynamic_cast<ItemLevelUpAwardTessarks*>(rows[0]);
    auto* slotRow = dynamic_cast<ItemLevelUpAwardTessarks*>(rows[2]);
    ASSERT_NE(gemRow, nullptr);
    ASSERT_NE(slotRow, nullptr);
    EXPECT_EQ(TextOf(gemRow->amountText->Owner()), "5");
    EXPECT_TRUE(gemRow->amountText->Owner()->ActiveSelf());
    EXPECT_FALSE(gemRow->specialAmountPlace->ActiveSelf());
    EXPECT_EQ(TextOf(slotRow->specialAmountText->Owner()), "+1");
    EXPECT_TRUE(slotRow->specialAmountPlace->ActiveSelf());
    EXPECT_FALSE(slotRow->amountText->Owner()->ActiveSelf());
    // Every rank pays gems: the bar runs from rank 1 over ranks 2, 3 and 4.
    EXPECT_EQ(TextOf(window->txtStartLevel->Owner()), ExtensionMethods::Translate("c_lv") + " 1");
    EXPECT_EQ(TextOf(window->txtFirstStepLevel->Owner()), ExtensionMethods::Translate("c_lv") + " 2");
    EXPECT_TRUE(window->objGotText1->ActiveSelf());
    EXPECT_FALSE(window->objGotText2->ActiveSelf());
    EXPECT_NEAR(window->imgExperienceProgress->FillAmount(), 1.0f / 3.0f, 1e-6f);

    EXPECT_EQ(gems.Value(), gemsBefore + 5.0);
    EXPECT_EQ(premium.Value(), premiumBefore + 1.0);
    EXPECT_EQ(board.Items().size(), slots + 1);

    // More experience within the rank, and the way out: nothing is paid again.
    Resource("resources.experience").Increment(10.0);
    Step();
    Tap(Child(window, "Panel/Ok"));
    EXPECT_FALSE(window->OnScreen());
    Step(10);
    EXPECT_EQ(gems.Value(), gemsBefore + 5.0);
    EXPECT_EQ(premium.Value(), premiumBefore + 1.0);
    EXPECT_EQ(board.Items().size(), slots + 1);
}

TEST_F(LevelUp, TheWindowAndTheBarBothFollowTheShownRank) {
    auto* window = Find<WindowLevelUpTessark>();
    auto* bar = Find<ItemExperienceTessarks>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(bar, nullptr);
    Resource("resources.experience").Increment(130.0);
    Step(3);
    ASSERT_TRUE(window->OnScreen());
    IRank* rank = window->Rank();
    ASSERT_NE(rank, nullptr);
    // The bar draws the rank again after the window began to follow it: a single handler that
    // followers chain and restore lost the window's part here.
    bar->Reaction(Message::RankUp, {rank});
    ASSERT_EQ(bar->Rank(), rank);

    // The window's progress shows the level only: wiped here, a redraw brings it back.
    const float windowFill = window->imgExperienceProgress->FillAmount();
    ASSERT_GT(windowFill, 0.0f);
    window->imgExperienceProgress->SetFillAmount(0.0f);
    const float barFill = bar->slider->Value();
    Resource("resources.experience").Increment(40.0);
    Step();
    EXPECT_EQ(window->Rank(), rank) << "still within the rank";
    EXPECT_EQ(window->imgExperienceProgress->FillAmount(), windowFill) << "the window follows the rank";
    EXPECT_GT(bar->slider->Value(), barFill) << "the bar follows the rank";

    // The window goes: the bar keeps following.
    Engine::World& world = *window->GetWorld();
    world.Destroy(window->Owner());
    Step();
    const float barBefore = bar->slider->Value();
    Resource("resources.experience").Increment(40.0);
    Step();
    EXPECT_GT(bar->slider->Value(), barBefore);
    EXPECT_EQ(rank->OnUpdate().Count(), 1u) << "only the bar is left on the rank";
}

TEST_F(LevelUp, ACongratulationReturnsOnlyToAPageItsListAllows) {
    auto* window = Find<WindowIPriceCongratulateTessark>();
    ASSERT_NE(window, nullptr);
    ReferencePriceResource reward;
    reward.SetResourceType(ReferenceType::Resources);
    reward.SetResourceId("resources.gems");
    reward.SetAmount(7.0);
    const struct {
        Page back;
        Page expected;
    } cases[] = {{Page::Quests, Page::Quests}, {Page::BoostShop, Page::BoostShop}, {Page::Career, Page::Main},
                 {Page::None, Page::Main}};
    for (const auto& c : cases) {
        Request({Page::CongratulatePrice, static_cast<IPrice*>(&reward), c.back});
        ASSERT_TRUE(window->OnScreen());
        EXPECT_EQ(window->FromPage(), c.expected) << ToString(c.back);
        EXPECT_EQ(TextOf(window->txtUpgradeDescription->Owner()), reward.GetAmountString(profile));
        const size_t before = SetPages().size();
        Tap(window->btnExit->Owner());
        EXPECT_FALSE(window->OnScreen());
        ASSERT_GT(SetPages().size(), before);
        EXPECT_EQ(SetPages().back(), c.expected) << ToString(c.back);
        Request({Page::Main});
    }
}

} // namespace
} // namespace QorvShopsTest
