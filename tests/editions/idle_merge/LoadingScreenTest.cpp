// The loading window of the shipped game: the privacy consent on the first start and on every
// start without a stored consent, straight to the board once it is stored, and the offline income
// offered one frame after the board when the tutorial is done and something was earned away.

#include "tests/core/CoreFixture.h"
#include "tests/editions/idle_merge/ShippedSceneFixture.h"
#include "tests/flow/FlowFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/ui/UiTestFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/bus/EventsQueue.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "data/player/DataString.h"
#include "data/player/DataStrings.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"
#include "editions/idle_merge/tutorial/RateUsHelperTessarks.h"
#include "editions/idle_merge/tutorial/WindowLoadingScreen.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "flow/daily/WindowDailyBonus.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"
#include "ui/dialogs/WindowPrivatePolicy.h"
#include "ui/pages/UIMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Qorv;
using Engine::LogLevel;

constexpr double FrameTime = 1.0 / 60.0;

/// The pages asked for through the UI service, in order.
std::vector<Page> Requested(const QorvTest::BusWatcher& heard) {
    std::vector<Page> pages;
    for (const auto& r : heard.received)
        if (r.message == Message::RequestPage) pages.push_back(ExtensionMethods::Get<Page>(r.parameters, 0));
    return pages;
}

// ---- the consent record, in a world of its own ----

class LoadingScreenConsent : public ::testing::Test {
protected:
    void SetUp() override {
        ui = world.CreateObject("UI")->AddComponent<QorvUiTest::TestUI>();
        ui->AddSubscriber(&heard);
        profile = world.CreateObject("Profile")->AddComponent<QorvFlowTest::PlayerProfile>();
        profile->collections[ReferenceType::Strings] = &strings;
        profile->collections[ReferenceType::Tutorials] = &tutorials;
    }

    /// The loading window, started.
    UI::WindowLoadingScreen* Open() {
        auto* window = Engine::UI::CreateUIObject(world, "Loading")->AddComponent<UI::WindowLoadingScreen>();
        window->pages = {Page::LoadingScreen, Page::PrivatePolicy};
        window->hideOnStart = false;
        world.Step(FrameTime);
        return window;
    }

    Engine::LogCapture log;
    Engine::World world;
    QorvTest::BusWatcher heard{"Heard"};
    QorvUiTest::TestUI* ui = nullptr;
    QorvFlowTest::PlayerProfile* profile = nullptr;
    DataStrings strings;
    DataTutorials tutorials;
};

TEST_F(LoadingScreenConsent, OnlyAStoredConsentGoesStraightOn) {
    struct Case {
        const char* name;
        std::optional<std::string> consent; // none: no record
        std::vector<Page> pages;
    };
    const Case cases[] = {
        {"a new player", std::string(), {Page::PrivatePolicy}},
        {"a player who agreed", std::string("yes"), {Page::Base}},
        {"no consent record", std::nullopt, {Page::PrivatePolicy}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataStrings caseStrings;
        profile->collections[ReferenceType::Strings] = &caseStrings;
        heard.received.clear();
        if (c.consent) QorvPriceTest::AddRecord<DataString>(caseStrings, "strings.privatePolicy")->SetValue(*c.consent);
        UI::WindowLoadingScreen* window = Open();
        ui->Reaction(Message::ProfileLoaded, {});
        EXPECT_EQ(Requested(heard), c.pages);
        EXPECT_EQ(window->HandedOver(), c.pages.back() == Page::Base);
        world.Destroy(window->Owner());
        world.Step(FrameTime);
    }
}

TEST_F(LoadingScreenConsent, AgreeingStoresTheConsentAndGoesOnOnce) {
    DataString* consent = QorvPriceTest::AddRecord<DataString>(strings, "strings.privatePolicy");
    Open();
    ui->Reaction(Message::ProfileLoaded, {});
    ui->Reaction(Message::PrivatePolicyAgreed, {});
    EXPECT_EQ(consent->Value(), "yes");
    EXPECT_EQ(Requested(heard), (std::vector<Page>{Page::PrivatePolicy, Page::Base}));
    // The base page is asked for once, whatever comes later.
    ui->Reaction(Message::ProfileLoaded, {});
    ui->Reaction(Message::PrivatePolicyAgreed, {});
    EXPECT_EQ(Requested(heard).size(), 2u);
}

TEST_F(LoadingScreenConsent, WithoutARecordTheConsentHoldsForTheRunAndIsAskedForAgain) {
    Open();
    ui->Reaction(Message::ProfileLoaded, {});
    EXPECT_TRUE(log.Contains("strings.privatePolicy", LogLevel::Warning));
    // The player is not held on the consent page: the run goes on, and the loss is reported.
    ui->Reaction(Message::PrivatePolicyAgreed, {});
    EXPECT_EQ(Requested(heard), (std::vector<Page>{Page::PrivatePolicy, Page::Base}));
    EXPECT_TRUE(log.Contains("asked for again at the next start", LogLevel::Error));
    // The next start asks again.
    heard.received.clear();
    Open();
    ui->Reaction(Message::ProfileLoaded, {});
    EXPECT_EQ(Requested(heard), std::vector<Page>{Page::PrivatePolicy});
}

TEST_F(LoadingScreenConsent, TheSliderFollowsTheLoadingProgress) {
    UI::WindowLoadingScreen* window = Open();
    auto* slider = Engine::UI::CreateUIObject(world, "Slider")->AddComponent<Engine::UI::Slider>();
    window->loadingProgressSlider.Reset(slider);
    ui->Reaction(Message::LoadingProgress, {0.25f});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    ui->Reaction(Message::LoadingProgress, {1.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

// ---- the shipped start scene, one start after another over the same saves ----

class ShippedStart : public QorvShippedTest::ShippedScene {
protected:
    void SetUp() override { clock.Set(1'700'000'000.0); }

    /// One start: the scene, what reaches its UI service recorded, until the profile has loaded
    /// and the loading window has had its frames.
    void Start() {
        Quit();
        heard.received.clear();
        frames.clear();
        ASSERT_NO_FATAL_FAILURE(ShippedScene::Start());
        Step(3);
    }

    Page CurrentPage() { return ExtensionsBase::Instance<IUI>(StaticType::UI)->CurrentPage(); }
    DataString& Consent() {
        return *profile->GetDatas<DataStrings>(ReferenceType::Strings)->GetItem<DataString>("strings.privatePolicy");
    }
    /// The frame of the first request of a page, or -1.
    int64_t FrameOf(Page page) const {
        for (size_t i = 0; i < heard.received.size(); ++i) {
            const auto& r = heard.received[i];
            if (r.message == Message::RequestPage && ExtensionMethods::Get<Page>(r.parameters, 0) == page)
                return static_cast<int64_t>(frames[i]);
        }
        return -1;
    }

    std::vector<uint64_t> frames;
};

TEST_F(ShippedStart, TheFirstStartAsksForConsentAndALaterOneGoesStraightToTheBoard) {
    Start();
    EXPECT_EQ(Requested(heard), std::vector<Page>{Page::PrivatePolicy});
    EXPECT_EQ(CurrentPage(), Page::PrivatePolicy);
    EXPECT_EQ(FindActive<PanelSlots>(), nullptr) << "no board behind the consent";
    auto* consentWindow = FindActive<UI::WindowPrivatePolicy>();
    ASSERT_NE(consentWindow, nullptr);
    EXPECT_TRUE(consentWindow->OnScreen());

    // The player agrees with the pointer.
    ASSERT_NE(consentWindow->buttonAgree.Get(), nullptr);
    Click(consentWindow->buttonAgree->Owner());
    Step();
    EXPECT_EQ(Consent().Value(), "yes");
    EXPECT_EQ(CurrentPage(), Page::Base);
    EXPECT_NE(FindActive<PanelSlots>(), nullptr);
    EXPECT_EQ(FindActive<UI::WindowLoadingScreen>(), nullptr) << "the loading part is gone";

    Start();
    EXPECT_EQ(Requested(heard), std::vector<Page>{Page::Base});
    EXPECT_EQ(CurrentPage(), Page::Base);
}

TEST_F(ShippedStart, TheOfflineIncomeIsOfferedAfterTheBoardWhenTheTutorialIsDoneAndSomethingWasEarned) {
    heard.onReaction = [this](Message, const MessageParameters&) {
        // The world pointer is already empty while the old world is being destroyed.
        frames.push_back(world ? world->GetTime().frameCount : 0);
    };
    Start();
    Consent().Set("yes");
    // A ship sails, but the tutorial runs: nothing is offered.
    profile->Slots().Slot(0)->SetUnit("units.ship001", UnitAction::Moved);
    profile->Slots().Slot(0)->SetState(UnitState::Busy);
    clock.Advance(3600.0);
    Start();
    EXPECT_EQ(Requested(heard), std::vector<Page>{Page::Base});

    // The tutorial is done and nothing sails: nothing was earned.
    MainTutorial().SetIsCompleted(true);
    profile->Slots().Slot(0)->SetState(UnitState::Normal);
    clock.Advance(3600.0);
    Start();
    Step(3);
    EXPECT_EQ(Requested(heard), std::vector<Page>{Page::Base});

    // The tutorial is done and a ship sailed for an hour: the offline income, one frame after
    // the board, once.
    profile->Slots().Slot(0)->SetState(UnitState::Busy);
    clock.Advance(3600.0);
    Start();
    Step(3);
    EXPECT_EQ(Requested(heard), (std::vector<Page>{Page::Base, Page::OfflineEarning}));
    EXPECT_EQ(FrameOf(Page::OfflineEarning), FrameOf(Page::Base) + 1);
    EXPECT_GT(profile->Slots().OfflineEarned(), 0.0);
}

// The edition's rate-us check asks only players whose ships have grown past level 4, and then
// as the shared check says: once per period, never once they rated.
TEST_F(ShippedStart, TheRateUsCheckWaitsForShipsAboveLevelFour) {
    // The events queue of the world running now.
    auto rateUsQueued = [] {
        size_t n = 0;
        auto* queue = ExtensionsBase::Instance<EventsQueue>(StaticType::EventsQueue);
        if (!queue) return n;
        for (const EventData& e : queue->Queue())
            n += e.Message() == Message::RequestPage && ExtensionMethods::Get<Page>(e.Parameters(), 0) == Page::RateUs;
        return n;
    };
    struct Case {
        int64_t ownedUpTo;
        bool rated;
        size_t queued;
    };
    const Case cases[] = {{1, false, 0}, {4, false, 0}, {5, false, 1}, {7, false, 1}, {7, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownedUpTo);
        // Each case starts past the period of the one before (the saves are kept).
        clock.Advance(120.0);
        Start();
        auto* units = profile->GetDatas<DataUnits>(ReferenceType::Units);
        for (int64_t level = 1; level <= c.ownedUpTo; ++level)
            units->GetItem<DataUnit>("units.ship00" + std::to_string(level))->IncrementOwnNumber(false);
        profile->GetDatas<DataBools>(ReferenceType::Bools)->GetItem<DataBool>("bools.rateUs")->SetValue(c.rated);
        RateUsHelperTessarks helper;
        Engine::ValueDict fields = QorvPriceTest::Json(
            R"({"rateUsKey": "bools.rateUs", "refRateUsTime": {"timeResource": "resources.timeRateUs", "seconds": 60}})");
        EXPECT_EQ(Engine::ReadFields(helper, fields), 0u);
        helper.Init(profile);
        ASSERT_NE(helper.LevelHelper(), nullptr);
        EXPECT_EQ(rateUsQueued(), c.queued);
        // Asked again at once, within the period: nothing more.
        helper.Init(profile);
        EXPECT_EQ(rateUsQueued(), c.queued);
    }
}

} // namespace

// The first start of a day: the daily bonus is due as the offline income comes up. The daily
// bonus page used to hide the income window a few frames in and collect it at x1, so the player
// never had the x2 or x3 choice. The window now stays until the player chooses; the daily bonus
// comes after it.
class ShippedStartOfADay : public ShippedStart {
protected:
    ShippedStartOfADay() { dailyBonusDue = true; }
};

TEST_F(ShippedStartOfADay, TheOfflineIncomeWaitsForThePlayersChoiceAndTheDailyBonusComesAfter) {
    Start();
    Consent().Set("yes");
    MainTutorial().SetIsCompleted(true);
    profile->Slots().Slot(0)->SetUnit("units.ship002", UnitAction::Moved);
    profile->Slots().Slot(0)->SetState(UnitState::Busy);
    Resource("resources.gems").SetValue(100.0);
    clock.Advance(86400.0 + 3600.0);
    Start();
    auto* offline = Find<WindowOfflineEarningTessark>();
    auto* daily = Find<UI::WindowDailyBonus>();
    ASSERT_NE(offline, nullptr);
    ASSERT_NE(daily, nullptr);
    // Two seconds of the player looking at it.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_TRUE(offline->OnScreen()) << "frame " << frame;
        ASSERT_FALSE(daily->OnScreen()) << "frame " << frame;
        Step();
    }
    const double earned = profile->Slots().OfflineEarned();
    ASSERT_GT(earned, 0.0);
    const double gold = Resource("resources.gold").Value();
    const double gems = Resource("resources.gems").Value();

    // x3 for the gems, then the daily bonus.
    ASSERT_NE(offline->btnGem.Get(), nullptr);
    Tap(offline->btnGem->Owner());
    Step(3);
    EXPECT_FALSE(offline->OnScreen());
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), gold + 3.0 * earned);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gems - 10.0);
    EXPECT_TRUE(daily->OnScreen()) << "the daily bonus waited for the choice";
}
