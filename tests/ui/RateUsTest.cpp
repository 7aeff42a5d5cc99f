/*
 * Tests the rating prompt from both ends: the window that takes the stars, and the helpers that
 * decide when the prompt is queued. The window tests put a built window on screen by a page
 * request, set stars, confirm, and then compare the traces left in the message watcher, link
 * opener, sounds, analytics and player record. The helper tests move a manual clock, call Init and
 * read the event queue together with the stored time stamp. Recorders and records outlive a single
 * case, so the table-driven tests reset them wherever a case must start fresh.
 */
#include "tests/ui/DialogsFixture.h"

#include "engine/Fields.h"
#include "engine/ManualClock.h"
#include "tests/data/DataFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/dialogs/RateUsHelperBase.h"
#include "ui/dialogs/RateUsHelperBrastoke.h"
#include "ui/dialogs/RateUsHelperZindle.h"
#include "ui/dialogs/WindowRateUs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;
using ExtensionMethods::Get;

// ---- the prompt ----

class RateUsWindowTest : public DialogsTest {
protected:
    // Beyond messages, sounds and links, a confirmed rating shows up in these two: the player's
    // flag and the analytics events.
    void SetUp() override {
        DialogsTest::SetUp();
        rated = Record<DataBool>(bools, "bools.rateUs");
        analitycs = Service<QorvPriceTest::AnalitycsService>("Analitycs");
    }

    /// The prompt of the shipped template, shown, with its store pages set.
    WindowRateUs& Shown() {
        WindowRateUs& window = Build<WindowRateUs>("WindowRateUs");
        // The two addresses differ, so the recorded link tells which store was chosen.
        window.playGoogleUrl = "https://android.store.example/qorv";
        window.iTunesUrl = "https://other.store.example/qorv";
        Send(Message::RequestPage, {Page::RateUs});
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this method
        // must return the window.
        EXPECT_TRUE(window.OnScreen());
        return window;
    }

    /// Switches on the first n star toggles.
    static void Stars(WindowRateUs& window, int n) {
        // Star objects are numbered from 1, so i = 0 switches on Star1; with n = 0 no toggle is
        // touched.
        for (int i = 0; i < n; ++i)
            window.Owner()->Find("Panel/Stars/Star" + std::to_string(i + 1))->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    }

    DataBools bools;
    DataBool* rated = nullptr;
    Engine::Ref<QorvPriceTest::AnalitycsService> analitycs;
};

TEST_F(RateUsWindowTest, RatingTellsTheUIRemembersAndReportsAndOnlyFiveStarsOpenTheStore) {
    // The table expects the iTunesUrl address, which holds only off Android, so on that platform
    // the test stops here.
    ASSERT_FALSE(PlatformIsAndroid());
    struct Case {
        int stars;
        bool rates;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {0, false, {}},
        {3, true, {}},
        {5, true, {"https://other.store.example/qorv"}},
    };
    // With 0 stars the click does nothing and the window stays. With 3 the rating is stored, sent
    // and reported, but no link opens. With 5 the same happens and the store opens too.
    for (const Case& c : cases) {
        rated->SetValue(false);
        analitycs->events.clear();
        links.opened.clear();
        sounds->record.calls.clear();
        WindowRateUs& window = Shown();
        Stars(window, c.stars);
        EXPECT_EQ(window.Rating(), c.stars);
        // Cleared after the window is shown, so that messages caused by showing it are not counted
        // as results of the click.
        watcher.received.clear();
        Click(ButtonAt(window, "Panel/Ok"));

        std::vector<MessageParameters> rates = HeardOf(Message::Rate);
        EXPECT_EQ(links.opened, c.opened) << c.stars;
        EXPECT_EQ(rated->Value(), c.rates) << c.stars;
        EXPECT_EQ(window.OnScreen(), !c.rates) << c.stars;
        if (c.rates) {
            // Fatal, because rates[0] is read next and an empty list would be indexed out of
            // range.
            ASSERT_EQ(rates.size(), 1u) << c.stars;
            EXPECT_EQ(Get<int>(rates[0], 0), c.stars);
            EXPECT_EQ(SetPages(), std::vector<Page>{Page::Main}) << c.stars;
            EXPECT_EQ(sounds->record.Ids(), std::vector<int>{12}) << c.stars;
            ASSERT_EQ(analitycs->events.size(), 1u) << c.stars;
            EXPECT_EQ(analitycs->events[0].name, "rateUs");
            const Engine::Value* rate = analitycs->events[0].parameters.Find("rate");
            ASSERT_NE(rate, nullptr);
            EXPECT_EQ(*rate, Engine::Value(c.stars));
        } else {
            EXPECT_TRUE(rates.empty());
            EXPECT_TRUE(SetPages().empty());
            EXPECT_TRUE(sounds->record.calls.empty());
            EXPECT_TRUE(analitycs->events.empty());
        }
        // Removes this case's window and runs a frame before the next case builds its own under
        // the same name.
        world.Destroy(window.Owner());
        Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RateUsWindowTest, EveryShowStartsWithoutStarsAndARefusedStoreLinkStillRates) {
    WindowRateUs& window = Shown();
    Stars(window, 5);
    ASSERT_EQ(window.Rating(), 5);
    // Going to another page and back shows the same window again; the five stars lit before must
    // be gone.
    Send(Message::RequestPage, {Page::Base});
    Send(Message::RequestPage, {Page::RateUs});
    EXPECT_EQ(window.Rating(), 0);

    window.iTunesUrl = "http://other.store.example/qorv";
    // Lights the star images directly, leaving the toggles alone. The link error expected below
    // shows that this still counts as five stars, the rating at which the store is tried.
    for (const Engine::Ref<Engine::UI::Image>& star : window.rateStars) star->SetEnabled(true);
    window.OkButtonClick();
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(log.Contains("only https links are", LogLevel::Error));
    EXPECT_EQ(HeardOf(Message::Rate).size(), 1u);
    EXPECT_TRUE(rated->Value());
}

TEST_F(RateUsWindowTest, ATapLightsTheStarsUpToTheTappedOneAndTheLastLitTakesItBack) {
    WindowRateUs& window = Shown();
    auto tap = [&](int star) {
        auto* toggle = window.Owner()->Find("Panel/Stars/Star" + std::to_string(star))->GetComponent<Engine::UI::Toggle>();
        toggle->SetIsOn(!toggle->IsOn());
    };
    struct Case {
        int star;
        int rating;
    };
    // Each tap starts from the stars the previous one left. After 4, tapping star 2 flips its lit
    // toggle off, yet stars 1 and 2 must end up lit and 3 and 4 dark. Tapping 2 again hits the
    // last lit star, so the rating drops to 1. In the same way star 1 gives 1 after 5, then 0.
    for (const Case& c : {Case{4, 4}, Case{2, 2}, Case{2, 1}, Case{5, 5}, Case{1, 1}, Case{1, 0}}) {
        tap(c.star);
        EXPECT_EQ(window.Rating(), c.rating) << "after a tap on star " << c.star;
        for (int star = 1; star <= 5; ++star) {
            auto* toggle = window.Owner()->Find("Panel/Stars/Star" + std::to_string(star))->GetComponent<Engine::UI::Toggle>();
            EXPECT_EQ(toggle->IsOn(), star <= c.rating) << "star " << star << " after a tap on star " << c.star;
        }
    }
}

// ---- when to ask ----

class RateUsHelperTest : public DialogsTest {
protected:
    // rated answers whether the player has already rated; stamp holds the time from which the next
    // wait is counted.
    void SetUp() override {
        DialogsTest::SetUp();
        rated = Record<DataBool>(bools, "bools.rateUs");
        stamp = Record<DataResource>(resources, "resources.timeRateUs");
    }

    /// Sets the clock and steps a frame (the clock is read once a frame).
    void At(double seconds) {
        // The clock must be set before the step; the other way round, the frame would still carry
        // the previous time.
        clock.Set(seconds);
        Step();
    }

    /// A helper of type T asking every 60 seconds.
    template <class T>
    std::unique_ptr<T> Helper() {
        auto helper = std::make_unique<T>();
        // Names the record that stamp points to, so tests can watch or reset the wait. Tests that
        // need a missing record override this name afterwards.
        helper->refRateUsTime.SetTimeResource("resources.timeRateUs");
        helper->refRateUsTime.SetSeconds(60);
        return helper;
    }

    /// The pages of the queue's waiting entries, head first; each must be a request for the UI.
    std::vector<Page> Queued() const {
        std::vector<Page> out;
        for (const EventData& entry : queue->Queue()) {
            EXPECT_EQ(entry.Emitter(), StaticType::UI);
            EXPECT_EQ(entry.Message(), Message::RequestPage);
            out.push_back(Get<Page>(entry.Parameters(), 0));
        }
        return out;
    }

    // Starts far above the 60 second wait, so a stamp of 0 is already due at the first check.
    Engine::ManualClock clock{10000.0};
    DataBools bools;
    DataResources resources;
    DataBool* rated = nullptr;
    DataResource* stamp = nullptr;
};

TEST_F(RateUsHelperTest, ThePromptIsQueuedOncePerPassingOfTheTimeAndNeverAfterRating) {
    auto helper = Helper<RateUsHelperBase>();
    IPayer* payer = &Profile();
    struct Case {
        double now;
        bool rated;
        size_t queued;
    };
    const Case cases[] = {
        {10000.0, false, 1}, // the time resource was never set: due at once
        {10000.0, false, 1}, // asked again in the same second
        {10060.0, false, 1}, // 60 s later: not strictly past
        {10061.0, false, 2},
        {10100.0, false, 2},
        {10200.0, true, 2}, // due, but the player has rated
        {99999.0, true, 2},
    };
    // The first check stamps 10000, so 10060 is exactly 60 s on and too early, while 10061 queues
    // again and restamps. 10100 is just 39 s after that; 10200 is 139 s after, and only the rated
    // flag holds it back.
    for (const Case& c : cases) {
        At(c.now);
        rated->SetValue(c.rated);
        helper->Init(payer);
        EXPECT_EQ(Queued().size(), c.queued) << "at " << c.now;
        EXPECT_EQ(helper->DataRateUs(), rated);
    }
    // Still the time of the second queueing: the later checks, refused because of the rating, did
    // not restart the wait.
    EXPECT_EQ(stamp->Value(), 10061.0);
    EXPECT_EQ(Queued(), (std::vector<Page>{Page::RateUs, Page::RateUs}));
    // Not immediate: nothing went out yet; the next hide hands the head out a frame later.
    EXPECT_FALSE(queue->IsPending());
    EXPECT_TRUE(HeardOf(Message::RequestPage).empty());
    // Two entries wait but one call releases one, hence the single request expected after the
    // step.
    queue->SendFromQueue();
    Step();
    ASSERT_EQ(HeardOf(Message::RequestPage).size(), 1u);
    EXPECT_EQ(router->CurrentPage(), Page::RateUs);
}

// A player record the designer data names but the player data lacks: nothing is queued, at any
// check, and a line names the record (a missing time resource is never a passed wait).
TEST_F(RateUsHelperTest, WithoutThePlayersRecordsNothingIsQueuedOrRestarted) {
    struct Case {
        const char* rateUsKey;
        const char* timeResource;
        const char* named;
        LogLevel level;
    };
    const Case cases[] = {
        {"bools.missing", "resources.timeRateUs", "bools.missing", LogLevel::Warning},
        {"bools.rateUs", "resources.missing", "resources.missing", LogLevel::Error},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto helper = Helper<RateUsHelperBase>();
        helper->rateUsKey = c.rateUsKey;
        helper->refRateUsTime.SetTimeResource(c.timeResource);
        // The second moment is far past the 60 seconds, so an empty queue cannot be explained by a
        // wait still running.
        for (double now : {10000.0, 200000.0}) {
            At(now);
            helper->Init(&Profile());
        }
        EXPECT_TRUE(Queued().empty()) << c.named;
        EXPECT_EQ(stamp->Value(), 0.0) << c.named;
        EXPECT_TRUE(log.Contains(c.named, c.level)) << c.named;
    }
}

TEST_F(RateUsHelperTest, EditionChecksAskOnlyWhenTheirConditionHolds) {
    struct Case {
        const char* what;
        std::optional<int64_t> winsToday;
        size_t queued;
    };
    const Case cases[] = {
        {"no wins record", std::nullopt, 0},
        {"no wins today", 0, 0},
        {"won today", 3, 1},
    };
    // Emptying the queue and zeroing the stamp makes the prompt due in every case, leaving the
    // wins record as the only difference. A missing record and a record of 0 are separate cases,
    // and both must queue nothing.
    for (const Case& c : cases) {
        DataLongs longs;
        Profile().collections[ReferenceType::Longs] = &longs;
        queue->RemoveFromQueue(Page::RateUs);
        stamp->SetValue(0.0);
        log.Clear();
        if (c.winsToday) Record<DataLong>(longs, "longs.wins.daily")->SetValue(*c.winsToday);
        At(10000.0);
        auto helper = Helper<RateUsHelperBrastoke>();
        helper->Init(&Profile());
        EXPECT_EQ(Queued().size(), c.queued) << c.what;
        EXPECT_TRUE(log.Contains("Init in Brastoke", LogLevel::Info)) << c.what;
        // The profile was given the address of longs, which dies at the end of this pass, so the
        // entry has to go first.
        Profile().collections.erase(ReferenceType::Longs);
    }

    // The prompt is due again and the player has not rated, as in the last case above, yet this
    // helper neither queues it nor touches the stamp.
    queue->RemoveFromQueue(Page::RateUs);
    stamp->SetValue(0.0);
    auto zindle = Helper<RateUsHelperZindle>();
    zindle->Init(&Profile());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(stamp->Value(), 0.0);
}

TEST_F(RateUsHelperTest, AHelperReadsItsDesignerFields) {
    // Built directly and not through Helper, so the time fields can come only from the JSON. Both
    // keys differ from the ones the helpers use when nothing is set, "bools.rateUs" and
    // "longs.wins.daily", so a field that was not read would show.
    RateUsHelperBrastoke helper;
    const Engine::ValueDict fields = QorvDataTest::Dict(R"({
        "rateUsKey": "bools.asked", "dataWinDailyId": "longs.wins.today",
        "refRateUsTime": {"id": "requirements.rateUs", "seconds": 3600, "timeResource": "resources.timeRateUs"}
    })");
    EXPECT_EQ(Engine::ReadFields(helper, fields), 0u);
    EXPECT_EQ(helper.rateUsKey, "bools.asked");
    EXPECT_EQ(helper.dataWinDailyId, "longs.wins.today");
    EXPECT_EQ(helper.refRateUsTime.Seconds(), 3600);
    EXPECT_EQ(helper.refRateUsTime.TimeResource(), "resources.timeRateUs");
}

} // namespace QorvUiTest
