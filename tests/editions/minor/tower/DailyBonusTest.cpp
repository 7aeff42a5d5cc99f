// The seven-day daily bonus: six coin days and the day-7 prize on consecutive days across
// restarts, a gap of more than a day or a whole year starting the week again, the coins paid
// into gold before the day counts, and the layout following the screen.

#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "editions/minor/tower/WindowsDailyBonus.h"
#include "engine/ui/Screen.h"
#include "flow/daily/ItemDailyBonus.h"

#include <ctime>

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleDailyBonus : public ZindleScene {
protected:
    void SetUp() override { Start(); }
    WindowsDailyBonus* Window() { return Find<WindowsDailyBonus>(); }
    Engine::SceneObject* Collect() { return At("DailyBonus", "Content/Vertical/Collect"); }
    bool CollectUsable() { return Collect()->GetComponent<Engine::UI::Button>()->Interactable(); }
    // Collects and waits until the coins are paid and the window has closed.
    void CollectToday() {
        Press(Collect());
        Seconds(4.0);
    }
    // The next start, days later (at noon).
    void StartDaysLater(int days) {
        Quit();
        clock.Set(clock.Now() + days * Day);
        Start();
    }
    int64_t Index() { return Long("longs.daily").Value(); }
};

TEST_F(ZindleDailyBonus, SixCoinDaysThenTheDaySevenPrizeAcrossRestarts) {
    const double coins[] = {25, 50, 75, 100, 150, 200};
    double gold = 0.0;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day + 1);
        ASSERT_EQ(CurrentPage(), Page::DailyBonus);
        EXPECT_EQ(Index(), day);
        EXPECT_TRUE(CollectUsable());
        heard.clear();
        CollectToday();
        gold += coins[day];
        EXPECT_EQ(HeardCount(Message::AddMoney), static_cast<size_t>(coins[day]));
        EXPECT_DOUBLE_EQ(Gold().Value(), gold);
        EXPECT_EQ(Index(), day + 1);
        EXPECT_EQ(Long("longs.daily.days").Value(), TowerParts::LocalDate(clock.Now()));
        // The same day the bonus is not offered again.
        Restart();
        EXPECT_EQ(CurrentPage(), Page::Base);
        StartDaysLater(1);
    }
    // Day 7: the prize drawn from the wheel's rewards, a skin not owned yet, is paid and shown.
    ASSERT_EQ(CurrentPage(), Page::DailyBonus);
    EXPECT_TRUE(Shown("Current"));
    auto* prize = Window()->CurrentReward();
    ASSERT_NE(prize, nullptr);
    auto* skin = profile->Units().GetItem<DataUnitZindle>(prize->ResourceId());
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(skin->Bought());
    Press(Collect());
    EXPECT_TRUE(skin->Bought());
    EXPECT_EQ(CurrentPage(), Page::DailyBonus);
    EXPECT_TRUE(Shown("Congratulation"));
    Seconds(4.0);
    // The counter has six rewards: the seventh day pays the first again; the week starts over.
    EXPECT_DOUBLE_EQ(Gold().Value(), gold + 25.0);
    EXPECT_EQ(Index(), 0);
}

TEST_F(ZindleDailyBonus, AGapStartsTheWeekAgain) {
    const struct {
        const char* name;
        int daysLater;
        int64_t index;
    } cases[] = {{"the next day", 1, 3}, {"two days later", 2, 0}, {"a year later, the same date", 365, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Long("longs.daily").Set(2);
        Long("longs.daily.days").Set(TowerParts::LocalDate(clock.Now()) - 1);
        Request({Page::DailyBonus});
        CollectToday();
        ASSERT_EQ(Index(), 3);
        StartDaysLater(c.daysLater);
        EXPECT_EQ(CurrentPage(), Page::DailyBonus);
        EXPECT_TRUE(CollectUsable());
        EXPECT_EQ(Index(), c.index);
    }
}

TEST_F(ZindleDailyBonus, TheTurnOfTheYearCountsOneDay) {
    // The last day of a common year and the first of the next, at noon in the local calendar.
    std::tm last{};
    last.tm_year = 2025 - 1900;
    last.tm_mon = 11;
    last.tm_mday = 31;
    last.tm_hour = 12;
    last.tm_isdst = -1;
    const double lastDay = static_cast<double>(std::mktime(&last));
    EXPECT_EQ(TowerParts::DayOfYear(lastDay), 365);
    EXPECT_EQ(TowerParts::DayOfYear(lastDay + Day), 1);
    EXPECT_EQ(TowerParts::LocalDate(lastDay + Day) - TowerParts::LocalDate(lastDay), 1);
    EXPECT_EQ(TowerParts::LocalDate(lastDay + 2 * Day) - TowerParts::LocalDate(lastDay), 2);
}

TEST_F(ZindleDailyBonus, TheCoinsArePaidBeforeTheDayCounts) {
    Press(Collect());
    // Collecting twice is not possible: the buttons are off at once.
    EXPECT_FALSE(CollectUsable());
    Step(10);
    const double paid = Gold().Value();
    EXPECT_GT(paid, 0.0);
    EXPECT_LT(paid, 25.0);
    EXPECT_EQ(Index(), 0);
    Restart();
    // The quit came before the last coin: the day is still open, the coins paid are kept.
    EXPECT_DOUBLE_EQ(Gold().Value(), paid);
    EXPECT_EQ(CurrentPage(), Page::DailyBonus);
    EXPECT_EQ(Index(), 0);
}

TEST_F(ZindleDailyBonus, SixDayBoxesInEachLayoutMadeOnce) {
    EXPECT_EQ(Window()->ItemsV().size(), 6u);
    EXPECT_EQ(Window()->ItemsH().size(), 6u);
    Request({Page::Base});
    Request({Page::DailyBonus});
    EXPECT_EQ(Window()->ItemsV().size(), 6u);
    auto* first = dynamic_cast<UI::ItemDailyBonus*>(Window()->ItemsV().front().Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->bonusAmountText->Owner()), "25");
}

TEST_F(ZindleDailyBonus, TheLayoutFollowsTheScreen) {
    EXPECT_TRUE(Shown("Vertical"));
    EXPECT_FALSE(Shown("Horizontal"));
    Engine::UI::Screen::Headless().SetSize(1920, 1080);
    Step();
    EXPECT_TRUE(Window()->IsHorizontal());
    EXPECT_FALSE(Shown("Vertical"));
    EXPECT_TRUE(Shown("Horizontal"));
    // A square screen changes nothing.
    Engine::UI::Screen::Headless().SetSize(1200, 1200);
    Step();
    EXPECT_TRUE(Shown("Horizontal"));
    Engine::UI::Screen::Headless().SetSize(1080, 1920);
    Step();
    EXPECT_TRUE(Shown("Vertical"));
    EXPECT_FALSE(Window()->IsHorizontal());
}

} // namespace
