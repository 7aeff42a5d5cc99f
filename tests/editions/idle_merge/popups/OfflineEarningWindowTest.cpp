// The offline-income window: the income is collected once a showing, whatever way the window is
// left, three times for gems, twice only after a watched video.

#include "tests/editions/idle_merge/popups/PopupsFixture.h"

#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"
#include "engine/ui/Input.h"
#include "ui/items/IUIItem.h"
#include "ui/widgets/ItemPriceView.h"

#include <functional>
#include <string>

namespace QorvPopupsTest {
namespace {

// Drives the offline-income window with taps, the back key and page requests, and reads gold, gems
// and the stored income before and after. A test puts income on the board with Board, builds the
// pop-ups with Open and then calls Show; the order matters, because Offline and Button can find
// nothing until Open has built the part. Closing, collecting or changing page settles the income
// at once, while a video choice hides the window first and settles it when the test calls
// ads->Finish. The gold and gems come from the player's resources and the unpaid rest from
// slots.OfflineEarned, so a payment has to show up on both sides.
class OfflineEarning : public PopupsScreen {
protected:
    WindowOfflineEarningTessark& Offline() { return Window<WindowOfflineEarningTessark>(); }
    void Show() { Request({Page::OfflineEarning}); }
    SceneObject* Button(const char* name) { return Child(Offline(), std::string("Panel/") + name); }
    std::string AmountText() { return TextOf(Child(Offline(), "Panel/Amount")); }
    size_t Warnings() const { return HeardOf(Message::ShowWarning).size(); }
};

TEST_F(OfflineEarning, EveryWayOfLeavingPaysTheIncomeOnceAndOnlyAWatchedVideoPaysTwice) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        // After the way of leaving, and again once the video (if one was shown) has answered.
        double goldAfter;
        // Each case starts with 20 gems and the triple offer costs 10, so 10 means exactly one
        // purchase.
        double gemsAfter;
        // What the board still holds afterwards. A skipped video is the one case here that leaves
        // the 1000 unpaid and still stored.
        double storedAfter;
    };
    // With 1000 stored and no gold, a plain exit gives 1000, the gems offer 3 x 1000 = 3000, a
    // watched video 2 x 1000 = 2000 and a skipped one 0.
    const Case cases[] = {
        {"the close button", [this] { Tap(Button("Close")); }, 1000, 20, 0},
        {"the collect button", [this] { Tap(Button("Collect")); }, 1000, 20, 0},
        {"the back key", [this] { Back(); }, 1000, 20, 0},
        {"another page", [this] { Request({Page::Shop}); }, 1000, 20, 0},
        {"gems", [this] { Tap(Button("Gems")); }, 3000, 10, 0},
        {"gems tapped twice", [this] {
             // The point is worked out once, before the first press, so that the second press
             // lands on the same spot even if the window is already on its way out. A second
             // purchase would be affordable (20 - 10 - 10 = 0), so the shortage of gems cannot
             // hide a double payment.
             SceneObject* gems = Button("Gems");
             const glm::vec2 at = Engine::UI::RectTransform::Of(gems)->ScreenRect().Center();
             for (int i = 0; i < 2; ++i) {
                 Engine::UI::Input::Headless().Down(at);
                 Step();
                 Engine::UI::Input::Headless().Up(at);
                 Step();
             }
             // Further frames run after the last release, so a late effect of either press would
             // still show in the amounts checked below.
             Step(PressFrames);
         }, 3000, 10, 0},
        {"a watched video", [this] {
             Tap(Button("Ads"));
             EXPECT_DOUBLE_EQ(Money().gold, 0.0) << "nothing is paid before the video has answered";
             EXPECT_TRUE(ads->Finish(true));
         }, 2000, 20, 0},
        {"a skipped video", [this] {
             Tap(Button("Ads"));
             EXPECT_TRUE(ads->Finish(false));
         }, 0, 20, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so messages, board and purse are all put back to the same
        // start before each showing.
        heard.received.clear();
        Board(1000.0);
        Resource("resources.gold").SetValue(0.0);
        Resource("resources.gems").SetValue(20.0);
        // The part is built for the first case and reused by the others. The same window object is
        // shown again and again, so whatever it remembers about having paid must not carry over to
        // the next showing.
        if (!part) Open();
        Show();
        ASSERT_TRUE(Offline().OnScreen());
        EXPECT_EQ(AmountText(), "1,000");
        c.leave();
        Step(2);
        EXPECT_FALSE(Offline().OnScreen());
        EXPECT_DOUBLE_EQ(Money().gold, c.goldAfter);
        EXPECT_DOUBLE_EQ(Money().gems, c.gemsAfter);
        EXPECT_DOUBLE_EQ(slots.OfflineEarned(), c.storedAfter);
        // Both video cases answer their video inside leave, so a video still pending here would be
        // an extra one.
        EXPECT_TRUE(ads->pending.empty()) << "one video at most";
        // Whatever comes after the window has gone pays nothing more.
        Request({Page::Main});
        // Two more page changes give the hidden window a chance to pay again. For the skipped
        // video this also shows that the 1000 still stored is not paid out by page changes alone.
        Request({Page::Base});
        EXPECT_DOUBLE_EQ(Money().gold, c.goldAfter);
    }
}

TEST_F(OfflineEarning, AVideoChoiceLeavesForTheMainPageAtOnceWithTheClickSound) {
    Board(500.0);
    Open();
    Show();
    Tap(Button("Ads"));
    EXPECT_FALSE(Offline().OnScreen());
    // The video has not answered yet at this point: the window is already hidden, its reward flag
    // is set, and the gold arrives with Finish below.
    EXPECT_TRUE(Offline().IsGetReward());
    ASSERT_FALSE(SetPages().empty());
    EXPECT_EQ(SetPages().back(), Page::Main);
    const std::vector<int> played = Played();
    // Other sounds may play as well, so only the plays of id 12 are counted.
    EXPECT_EQ(std::count(played.begin(), played.end(), 12), 1) << "soundOnExitClick";
    EXPECT_EQ(ads->shown, std::vector<std::string>{"offline_x2"});
    ads->Finish(true);
    // 500 stored, doubled, is paid although the window was hidden before the video answered.
    EXPECT_DOUBLE_EQ(Money().gold, 1000.0);
}

TEST_F(OfflineEarning, NoVideoOrTooFewGemsPayNothingAndLeaveTheWindowOpen) {
    Board(1000.0);
    // One gem short of the price of 10.
    Resource("resources.gems").SetValue(9.0);
    ads->available = false;
    Open();
    Show();

    // Both errors are announced before the taps that log them.
    ExpectError("Can't get ads bonus: slots.offLineEarningAdsPrice");
    ExpectError("Can't get gem bonus: slots.offLineEarningGemsPrice");
    Tap(Button("Ads"));
    EXPECT_TRUE(Offline().OnScreen());
    // Has to stop the test on failure, because the next two lines read entry 0 of the same list.
    ASSERT_EQ(Warnings(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<std::string>(HeardOf(Message::ShowWarning)[0], 0), "No video now");
    // The index counts among the parameters of the requested type, which is why the text and the
    // number are both read at 0.
    EXPECT_EQ(ExtensionMethods::Get<int>(HeardOf(Message::ShowWarning)[0], 0), 2);

    Tap(Button("Gems"));
    EXPECT_TRUE(Offline().OnScreen());
    EXPECT_DOUBLE_EQ(Money().gems, 9.0) << "refused: no gem is taken";
    EXPECT_DOUBLE_EQ(Money().gold, 0.0);
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 1000.0);

    // Closing still collects it once.
    Tap(Button("Close"));
    EXPECT_DOUBLE_EQ(Money().gold, 1000.0);
    EXPECT_DOUBLE_EQ(Money().gems, 9.0);
}

TEST_F(OfflineEarning, GemsAreNotTakenWhenThereIsNoIncomeToTriple) {
    // No stored income and no ship in a slot, so there is nothing to triple although the 20 gems
    // would cover the price.
    Board(0.0);
    Resource("resources.gems").SetValue(20.0);
    Open();
    Show();
    Tap(Button("Gems"));
    EXPECT_DOUBLE_EQ(Money().gems, 20.0);
    EXPECT_TRUE(Offline().OnScreen());
    EXPECT_TRUE(log.Contains("there is no income to collect; the gems are kept", Engine::LogLevel::Warning));
}

TEST_F(OfflineEarning, ReopenedItShowsOnlyWhatWasEarnedSinceTheLastCollection) {
    Board(0.0);
    // A sailing level-1 ship that went out an hour ago.
    slots.Slot(0)->SetUnit(QorvEditionTest::ShipId(1), UnitAction::Moved);
    slots.Slot(0)->SetState(UnitState::Busy);
    clock.Advance(3600.0);
    Open();
    Show();
    // Gold and stored income are added up, so the figure holds wherever the hour's income sits
    // when it is read.
    const double hour = Money().gold + slots.OfflineEarned();
    // A clearly positive hour is needed, since the ten-second check below is a share of it.
    ASSERT_GT(hour, 100.0);
    Tap(Button("Close"));
    EXPECT_DOUBLE_EQ(Money().gold, hour);

    clock.Advance(10.0);
    Show();
    const double tenSeconds = slots.OfflineEarned();
    EXPECT_GT(tenSeconds, 0.0);
    // Ten seconds are 1/360 of the 3600 s hour, give or take 5 percent: an hour worth 3600 would
    // allow 9.5 to 10.5. Income of the first hour shown a second time would be far outside that.
    EXPECT_NEAR(tenSeconds, hour / 360.0, hour / 360.0 * 0.05);
    Tap(Button("Close"));
    EXPECT_DOUBLE_EQ(Money().gold, hour + tenSeconds);
}

TEST_F(OfflineEarning, TheStartUpHideCollectsNothingAndThePriceViewsShowBothOffers) {
    Board(700.0);
    Open();
    // Building the part starts the window hidden, and that first hide must not count as leaving
    // it.
    EXPECT_FALSE(Offline().OnScreen());
    EXPECT_DOUBLE_EQ(Money().gold, 0.0) << "income waits for the window";
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 700.0);

    Show();
    auto* video = dynamic_cast<UI::ItemPriceView*>(Offline().ButtonADS());
    auto* gems = dynamic_cast<UI::ItemPriceView*>(Offline().ButtonGetGem());
    ASSERT_NE(video, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(video->ItemType(), UIItemType::ItemPriceViewEarningPink);
    EXPECT_EQ(gems->ItemType(), UIItemType::ItemPriceViewEarningGreen);
    // Pointers are compared: the view has to hold the designer record's own price object, not an
    // equal one.
    EXPECT_EQ(video->Price(), designerSlots.OffLineEarningAdsPrice());
    EXPECT_EQ(gems->Price(), designerSlots.OffLineEarningGemsPrice());
    EXPECT_EQ(video->Owner()->Parent(), Button("Ads"));

    // A second showing replaces them.
    Tap(Button("Close"));
    Show();
    // A frame passes before the count below, so views dropped by the second showing are no longer
    // among the children.
    Step();
    EXPECT_NE(Offline().ButtonADS(), nullptr);
    EXPECT_EQ(Child(Offline(), "Panel/Ads")->GetComponentsInChildren<UI::ItemPriceView>().size(), 1u);
}

} // namespace
} // namespace QorvPopupsTest
