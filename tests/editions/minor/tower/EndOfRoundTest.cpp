// The end-of-round window and the chest: the wheel button while the gold covers a spin, the chest's
// countdown and its coins paid into gold before its cooldown restarts, and the interstitial every
// few hides.

#include "tests/editions/minor/tower/TowerDoubles.h"
#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/WindowDeathZindle.h"
#include "editions/minor/tower/WindowOpenChest.h"

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleEndOfRound : public ZindleScene {
protected:
    void SetUp() override {
        Start();
        Long("longs.daily.days").Set(0);
        Request({Page::Base});
    }
    // The round ends: it asks for the result page.
    void RoundEnds() { Request({Page::Result}); }
    DataResource& ChestStamp() {
        return *ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.time.chest");
    }
    std::vector<Page> PagesOf(Message message) const {
        std::vector<Page> pages;
        for (const auto& h : heard)
            if (h.message == message) pages.push_back(ExtensionMethods::Get<Page>(h.parameters, 0));
        return pages;
    }
};

TEST_F(ZindleEndOfRound, TheWheelIsOfferedOnlyWhenTheGoldCoversASpin) {
    // A spin costs 150 gold.
    Gold().Set(100.0);
    RoundEnds();
    EXPECT_FALSE(Shown("WheelButtonPlace"));
    EXPECT_TRUE(Shown("AmountPlace"));
    EXPECT_EQ(TextOf(At("AmountPlace", "Missing/Amount")), "50");
    // The gold arrives while the window shows: it follows.
    Gold().Set(150.0);
    EXPECT_TRUE(Shown("WheelButtonPlace"));
    EXPECT_FALSE(Shown("AmountPlace"));
    Press(Named("Wheel"));
    EXPECT_TRUE(Shown("Fortune"));
    EXPECT_EQ(PagesOf(Message::SetPage).back(), Page::Roulette);
    // The wheel's close button goes back to the result page.
    Press(At("Fortune", "Content/Close"));
    EXPECT_EQ(CurrentPage(), Page::Result);
    EXPECT_TRUE(Shown("Result"));
}

TEST_F(ZindleEndOfRound, TheChestCountsDownThenPaysItsCoinsIntoGold) {
    ChestStamp().Set(Noon - 600.0 + 75.0);
    RoundEnds();
    EXPECT_TRUE(Shown("GiftCaption"));
    EXPECT_FALSE(Shown("GiftPlace"));
    EXPECT_EQ(TextOf(At("GiftCaption", "Time")), "01:15");
    clock.Set(Noon + 75.0);
    Seconds(1.1);
    EXPECT_TRUE(Shown("GiftPlace"));
    EXPECT_FALSE(Shown("GiftCaption"));

    const double before = Gold().Value();
    Press(Named("Gift"));
    EXPECT_EQ(CurrentPage(), Page::ChestOpen);
    EXPECT_TRUE(Shown("OpenChest"));
    EXPECT_FALSE(Shown("Result"));
    // The cooldown is not used yet: no coin has been paid.
    EXPECT_DOUBLE_EQ(ChestStamp().Value(), Noon - 600.0 + 75.0);
    heard.clear();
    Press(At("OpenChest", "Content/Open"));
    Seconds(2.0);
    EXPECT_EQ(HeardCount(Message::AddMoney), 75u);
    EXPECT_DOUBLE_EQ(Gold().Value(), before + 75.0);
    EXPECT_DOUBLE_EQ(ChestStamp().Value(), Noon + 75.0);
    EXPECT_EQ(CurrentPage(), Page::ChestOpen);
    // About 3.4 s after the press tween it goes back to the result page, whose chest cools down.
    Seconds(1.5);
    EXPECT_EQ(CurrentPage(), Page::Result);
    EXPECT_TRUE(Shown("GiftCaption"));
    EXPECT_EQ(TextOf(At("GiftCaption", "Time")), "10:00");
}

TEST_F(ZindleEndOfRound, AQuitWhileTheChestOpensLosesNothing) {
    RoundEnds();
    Press(Named("Gift"));
    Press(At("OpenChest", "Content/Open"));
    // The opening waits 0.4 s before the coins, then one a frame: quit half-way.
    Seconds(0.4);
    Step(30);
    const double paid = Gold().Value();
    EXPECT_GT(paid, 0.0);
    EXPECT_LT(paid, 75.0);
    Restart();
    EXPECT_DOUBLE_EQ(Gold().Value(), paid);
    // The chest was not used up: it can be taken again.
    Request({Page::Result});
    EXPECT_TRUE(Shown("GiftPlace"));
}

TEST_F(ZindleEndOfRound, AWindowWithoutAChestLeavesItsChestPartAlone) {
    auto* window = Find<WindowDeathZindle>();
    window->requirementChest.SetTimeResource("");
    RoundEnds();
    Named("GiftPlace")->SetActive(true);
    Press(Named("Gift"));
    EXPECT_EQ(CurrentPage(), Page::Result);
}

TEST_F(ZindleEndOfRound, AnInterstitialShowsOnEveryIntervalthHide) {
    auto* ads = world->CreateObject("Ads")->AddComponent<QorvTowerTest::AdsRecorder>();
    const struct {
        int64_t interval;
        std::vector<int> hidesWithAd;
    } cases[] = {{3, {3, 6}}, {1, {1, 2, 3, 4, 5, 6}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Long("longs.adsonendbattle").Set(c.interval);
        Long("longs.endbattlecount").Set(0);
        std::vector<int> withAd;
        for (int hide = 1; hide <= 6; ++hide) {
            // Past the ad's own cooldown of 30 s.
            clock.Set(clock.Now() + 31.0);
            ads->shown.clear();
            RoundEnds();
            Request({Page::Base});
            if (!ads->shown.empty()) withAd.push_back(hide);
        }
        EXPECT_EQ(withAd, c.hidesWithAd);
        EXPECT_EQ(Long("longs.endbattlecount").Value(), 6);
    }
}

} // namespace
