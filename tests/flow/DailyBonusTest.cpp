// The daily bonus: the day rule of the controller (a day after the last bonus the page is queued,
// more than two days away the cycle starts over), the due bonus that survives until it is taken,
// and the day items.

#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/bus/EventsQueue.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/player/DataResource.h"
#include "data/player/DataRewardCounter.h"
#include "data/player/DataRewardsCounter.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/daily/DailyBonusController.h"
#include "flow/daily/ItemDailyBonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;

namespace {

// Seconds in a day, the unit of the clock and of the stamp.
constexpr double Day = 86400.0;
// A fixed time in seconds. It is far more than two days, so a stamp of 0 counts as a long absence.
constexpr double Now = 1.7e9;

// The UI service: records what reaches it.
class RecordingUI : public StaticBehaviour, public IUI {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    float K() const override { return 1.0f; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override {
        // Only requested pages are recorded, taken from the first parameter; page changes such as
        // SetPage are not.
        if (message == Qorv::Message::RequestPage) pages.push_back(ExtensionMethods::Get<Page>(parameters, 0));
        // Every message is also raised as an event, so whoever listens to the UI service hears it
        // after it was recorded.
        Event(message, parameters);
    }
    std::vector<Page> pages;
};

// A cycle of three gold rewards kept in "longs.daily", the stamp "resources.time.daily" and the
// due record "longs.daily.pending"; the controller, the events queue and a UI service.
class DailyBonus : public PriceWorld {
protected:
    // Collections and records are in place before the queue, the UI service and the controller are
    // created, and the frame at the end lets these start with everything present.
    void SetUp() override {
        PriceWorld::SetUp();
        clock.Set(Now);
        EXPECT_EQ(Engine::ReadFields(designer, Json(R"({"type": 20, "items": [{"id": "rewards.counter.daily",
            "type": 20, "dataCounterId": "longs.daily", "rewards": {"items": [
              {"id": "day1", "resourceId": "resources.gold", "amount": 100.0, "category": "daily"},
              {"id": "day2", "resourceId": "resources.gold", "amount": 200.0, "category": "daily"},
              {"id": "day3", "resourceId": "resources.gold", "amount": 300.0, "category": "daily"}]}}]})")),
                  0u);
        container->collections[ReferenceType::RewardsCounter] = &designer;
        payer->collections[ReferenceType::Longs] = &longs;
        payer->collections[ReferenceType::RewardsCounter] = &counters;
        // The place in the cycle counts from 0, so 0 to 2 are valid for three rewards.
        position = AddRecord<DataLong>(longs, "longs.daily");
        pending = AddRecord<DataLong>(longs, "longs.daily.pending");
        stamp = AddRecord<DataResource>(resources, "resources.time.daily");
        // The player's entry points to the designers' cycle through refId; its own id is just "0".
        const Engine::ValueDict file = Json(R"({"items": [{"id": "0", "refId": "rewards.counter.daily", "type": 20}]})");
        counters.Load(&file);
        world.CreateObject("Queue")->AddComponent<EventsQueue>();
        ui = world.CreateObject("UI")->AddComponent<RecordingUI>();
        controller = world.CreateObject("Daily")->AddComponent<DailyBonusController>();
        // Names the due record before the first frame. A test may clear it later to do without
        // one.
        controller->dataPendingId = "longs.daily.pending";
        Step();
    }

    // Frames do not move the manual clock, which changes only through Set and Advance. That is why
    // a stamp can be compared with Now exactly.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }
    // The base page is set, then frames until a queued page has gone out.
    void VisitBase() {
        // Raised on the service directly, so it does not pass through Reaction. The frames after
        // it give the queue time to send the page request that Reaction records.
        ui->Event(Message::SetPage, {Page::Base});
        Step(3);
    }
    // Counts since the page list was last cleared, so in a test that does not clear it the number
    // grows from visit to visit.
    int DailyPages() const { return static_cast<int>(std::count(ui->pages.begin(), ui->pages.end(), Page::DailyBonus)); }

    Engine::LogCapture log;
    Engine::ManualClock clock;
    ReferenceRewardsCounter designer;
    DataLongs longs;
    DataRewardsCounter counters;
    DataLong* position = nullptr;
    DataLong* pending = nullptr;
    DataResource* stamp = nullptr;
    RecordingUI* ui = nullptr;
    DailyBonusController* controller = nullptr;
};

TEST_F(DailyBonus, TheDayRuleDecidesThePageAndTheCycle) {
    const struct {
        const char* name;
        // Seconds between the last bonus and now. Both limits belong to the normal range: from
        // exactly one day to exactly two the place is kept, and one second more sends it back to
        // 0.
        double away;
        bool page;
        int64_t positionAfter;
    } cases[] = {
        {"a second short of a day", Day - 1.0, false, 2},
        {"exactly a day", Day, true, 2},
        {"a day and a half", 1.5 * Day, true, 2},
        {"exactly two days", 2.0 * Day, true, 2},
        {"a second over two days", 2.0 * Day + 1.0, true, 0},
        {"a fresh player (stamp 0)", Now, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases, so pages, place, due record, stamp and clock are all
        // set anew for each.
        ui->pages.clear();
        // The last valid place of the cycle, so a restart at 0 cannot be confused with a place
        // that was kept.
        position->Set(2);
        pending->Set(0);
        stamp->Set(Now - c.away);
        clock.Set(Now);
        Step();
        VisitBase();
        EXPECT_EQ(DailyPages(), c.page ? 1 : 0);
        EXPECT_EQ(position->Value(), c.positionAfter);
        // The stamp moves only when the page is decided, and the bonus is then due.
        EXPECT_DOUBLE_EQ(stamp->Value(), c.page ? Now : Now - c.away);
        EXPECT_EQ(pending->Value(), c.page ? 1 : 0);
    }
}

// The designers shortened the cycle under a player standing past its end, or the record was
// damaged: the bonus is still offered, from the first day.
TEST_F(DailyBonus, APlaceOutsideTheCycleStartsItOver) {
    // One past the end, far past it, and below zero.
    for (const int64_t place : {int64_t{3}, int64_t{7}, int64_t{-1}}) {
        SCOPED_TRACE(place);
        ui->pages.clear();
        // Cleared so that each place has to bring its own warning.
        log.Clear();
        position->Set(place);
        pending->Set(0);
        // Exactly one day away, where the day rule alone would keep the place. The return to 0 is
        // therefore due to the range check.
        stamp->Set(Now - Day);
        clock.Set(Now);
        Step();
        VisitBase();
        EXPECT_EQ(DailyPages(), 1);
        EXPECT_EQ(position->Value(), 0);
        EXPECT_EQ(pending->Value(), 1);
        EXPECT_TRUE(log.Contains("outside the 3 rewards of 'rewards.counter.daily'", Engine::LogLevel::Warning));
    }
}

TEST_F(DailyBonus, TheSameDayQueuesNothingOnceTakenAndADueBonusComesBackUntilTaken) {
    stamp->Set(Now - Day);
    VisitBase();
    EXPECT_EQ(DailyPages(), 1);
    // Not taken (a restart before the window came up): the next visit offers it again.
    VisitBase();
    EXPECT_EQ(DailyPages(), 2);
    // Taken: the rest of the day brings nothing.
    pending->Set(0);
    // One hour after the stamp, well short of a day.
    clock.Advance(3600.0);
    Step();
    VisitBase();
    EXPECT_EQ(DailyPages(), 2);
    // Other pages never ask.
    clock.Advance(Day);
    Step();
    ui->Event(Message::SetPage, {Page::Main});
    Step(3);
    EXPECT_EQ(DailyPages(), 2);
}

TEST_F(DailyBonus, WithoutADueRecordThePageComesOnceADay) {
    controller->dataPendingId.clear();
    stamp->Set(Now - Day);
    VisitBase();
    // The first visit moved the stamp to Now, and with no due record named nothing repeats the
    // offer.
    VisitBase();
    EXPECT_EQ(DailyPages(), 1);
    // The record still exists in the player's data but is not written once the controller has no
    // id for it.
    EXPECT_EQ(pending->Value(), 0);
}

TEST_F(DailyBonus, ACycleWithoutRewardsOrRecordsShowsNothing) {
    controller->dataCounterId = "rewards.counter.none";
    // The longest absence, so that only the unknown counter can be what holds the page back.
    stamp->Set(0.0);
    VisitBase();
    EXPECT_EQ(DailyPages(), 0);
    EXPECT_TRUE(log.Contains("no reward counter 'rewards.counter.none'", Engine::LogLevel::Error));
}

// ---- the day item ----

class DayItem : public DailyBonus {
protected:
    // Builds one day's item with all its parts. Initialize comes last and reads the player's
    // place, so a test sets position before calling this.
    UI::ItemDailyBonus* Make(int day) {
        Engine::SceneObject* root = Engine::UI::CreateUIObject(world, "Day" + std::to_string(day));
        // Kept inactive until the places and texts are assigned, so that the item does not become
        // active without them.
        root->SetActive(false);
        auto* item = root->AddComponent<UI::ItemDailyBonus>();
        for (const char* part : {"Opened", "Closed", "Mark", "Blink", "Cost"}) world.CreateObject(part, root);
        item->opendChestIconPlace = root->FindChild("Opened");
        item->closedChestIconPlace = root->FindChild("Closed");
        item->selectionBonusMark = root->FindChild("Mark");
        item->blinckPlace = root->FindChild("Blink");
        item->costPlace = root->FindChild("Cost");
        item->dayCaption = Engine::UI::CreateUIObject(world, "Caption", root)->AddComponent<Engine::UI::Text>();
        item->bonusAmountText = Engine::UI::CreateUIObject(world, "Amount", root)->AddComponent<Engine::UI::Text>();
        root->SetActive(true);
        // Days run past the three rewards and wrap round: day 3 gets the first reward again. The
        // item receives a plain pointer, and the designers' collection keeps the reward.
        item->Initialize({designer.List().front()->Rewards()->List()[static_cast<size_t>(day) % 3].get(), day});
        return item;
    }
    // Looks at the part's own active flag, not at its parents. An empty reference counts as not
    // shown.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part.Get() && part.Get()->ActiveSelf(); }
};

TEST_F(DayItem, TakenDaysShowTheOpenedChestAndTheBlinkWalksTheWeek) {
    // Nine days taken is more than the week of seven items, so all of them are taken and the blink
    // has wrapped round.
    position->Set(9);
    std::vector<int> blinking;
    for (int day = 0; day < 7; ++day) {
        UI::ItemDailyBonus* item = Make(day);
        if (Shown(item->blinckPlace)) blinking.push_back(day);
    }
    EXPECT_EQ(blinking, std::vector<int>{2}) << "9 days taken: the blink is on day 2 (9 modulo 7)";

    // One day taken: day 0 lies behind the place and day 1 is the next to take.
    position->Set(1);
    UI::ItemDailyBonus* taken = Make(0);
    UI::ItemDailyBonus* next = Make(1);
    EXPECT_TRUE(taken->Taken());
    EXPECT_TRUE(Shown(taken->opendChestIconPlace));
    EXPECT_TRUE(Shown(taken->selectionBonusMark));
    EXPECT_FALSE(Shown(taken->closedChestIconPlace));
    EXPECT_FALSE(next->Taken());
    EXPECT_TRUE(Shown(next->closedChestIconPlace));
    EXPECT_TRUE(Shown(next->costPlace));
    // Days count from 0 in the code and from 1 in the caption, so day 1 reads "2".
    EXPECT_EQ(next->dayCaption.Get()->GetText(), "caption_day 2");
    // Day 1 has the second reward of the cycle, 200 gold.
    EXPECT_EQ(next->bonusAmountText.Get()->GetText(), "200");

    // The item made above is clicked, not built again, so the checks below show that it updates
    // its own parts.
    next->OnItemClick();
    EXPECT_TRUE(next->Taken());
    EXPECT_TRUE(Shown(next->opendChestIconPlace));
    EXPECT_FALSE(Shown(next->closedChestIconPlace));
    EXPECT_FALSE(Shown(next->costPlace));
    EXPECT_FALSE(Shown(next->blinckPlace));
}

} // namespace
