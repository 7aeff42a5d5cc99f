// A new player's first sessions with the shipped start scene and default designer data: the
// profile loads, the board starts, boxes drop, ships are bought, merged and sent to the track,
// everything is saved, and after days away the offline income is offered in each of its three ways.
// The board screen is not part of this program, and nobody answers the loading window's consent
// page; where the screens would act, the test does what they do, through the same records.

#include "data/player/DataCollection.h"
#include "apps/shipped/ShippedComponents.h"
#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/program/CurrentTime.h"
#include "data/DataLookups.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataQuest.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/reference/ReferenceResource.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/player/OfflineEarningGettingType.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;
using Engine::LogLevel;

namespace {

constexpr double Day = 24.0 * 60.0 * 60.0;
constexpr double FrameTime = 1.0 / 60.0;
const char* const Ship1 = "units.ship001";
const char* const Ship2 = "units.ship002";

class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        RegisterShippedGameComponents();
        // The start scene holds the UI and content services too.
        clock.Set(1'700'000'000.0);
    }
    void TearDown() override {
        world.reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    // One start of the game over the same data folder: the services of the start scene, what
    // reaches its UI service recorded, and an ads service whose videos the test finishes by hand.
    void Start() {
        world.reset();
        heard.clear();
        world = std::make_unique<Engine::World>();
        ads = world->CreateObject("Ads")->AddComponent<QorvPriceTest::AdsService>();
        Engine::SceneLoader::LoadScene(*world, "scenes/Tessarks.json");
        // The scene's page router passes every message it receives on to its subscribers.
        uiWatcher.onReaction = [this](Message message, const MessageParameters& parameters) {
            // The world pointer is already empty while the old world is being destroyed.
            if (world) heard.push_back({world->GetTime().frameCount, message, parameters});
        };
        ExtensionsBase::AddSubscriber(StaticType::UI, &uiWatcher);
        profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) world->Step(FrameTime);
        ASSERT_TRUE(profile->IsLoaded());
        // No daily bonus is due: its window would stand over the screen this test is about.
        profile->GetDatas<DataCollection>(ReferenceType::Resources)
            ->GetItem<DataResource>("resources.time.daily")
            ->Set(ExtensionsBase::CurrentTime());
    }

    // Frames of game time, with the wall clock moving along.
    void Play(double seconds) {
        for (double t = 0.0; t < seconds; t += FrameTime) {
            clock.Advance(FrameTime);
            world->Step(FrameTime);
        }
    }

    DataSlots& Board() { return profile->Slots(); }
    DataUnit& Ship(const char* id) { return *profile->Units().GetItem<DataUnit>(id); }
    DataResource& Resource(const char* id) {
        return *profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>(id);
    }
    double Gold() { return Resource("resources.gold").Value(); }
    // What a new player starts with: the designer default of the resource.
    double StartValue(const char* id) {
        return static_cast<double>(ExtensionsBase::GetRef<ReferenceResource>(ReferenceType::Resources, id)->DefaultValue());
    }
    // The slots, in board order, that hold the kind in the state.
    std::vector<DataSlot*> SlotsWith(const std::string& unitId, UnitState state) {
        std::vector<DataSlot*> found;
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (Board().Slot(i)->UnitId() == unitId && Board().Slot(i)->State() == state)
                found.push_back(Board().Slot(i));
        return found;
    }
    DataSlot* Sailing() {
        for (size_t i = 0; i < Board().Items().size(); ++i)
            if (Board().Slot(i)->State() == UnitState::Busy) return Board().Slot(i);
        return nullptr;
    }
    // What the board does when a ship is dropped on one of the same kind.
    void Merge(DataSlot& dragged, DataSlot& target) {
        ReferenceUnit* next = Ship(dragged.UnitId().c_str()).Reference()->NextUnit();
        ASSERT_NE(next, nullptr);
        dragged.SetUnit("", UnitAction::Removed);
        target.SetUnit(next->Id(), UnitAction::Merged);
        ASSERT_TRUE(next->RewardOnCreate()->Pay(profile, nullptr));
    }

    struct Heard {
        int64_t frame;
        Message message;
        MessageParameters parameters;
    };

    // Declared first so that it outlives the worlds and sees what their teardown logs.
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::filesystem::path previousAssets;
    std::unique_ptr<Engine::World> world;
    QorvTest::BusWatcher uiWatcher{"UIWatcher"};
    QorvPriceTest::AdsService* ads = nullptr;
    ProfileTessarks* profile = nullptr;
    std::vector<Heard> heard;
};

TEST_F(NewGameTest, ANewPlayerPlaysSavesAndCollectsTheOfflineIncomeInEachWay) {
    // ---- first start: nothing on disk ----
    Start();
    const size_t collections = profile->Collections().size();
    ASSERT_EQ(collections, 17u);
    // Progress: 0 as an int twice, then one collection per frame, then 1, then ProfileLoaded.
    std::vector<const Heard*> progress;
    for (const Heard& h : heard)
        if (h.message == Message::LoadingProgress) progress.push_back(&h);
    ASSERT_EQ(progress.size(), collections + 3);
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(progress[0]->parameters, 0), 0);
    EXPECT_EQ(ExtensionMethods::Get<int32_t>(progress[1]->parameters, 0), 0);
    for (size_t i = 0; i < collections; ++i) {
        const Heard& h = *progress[2 + i];
        EXPECT_FLOAT_EQ(ExtensionMethods::Get<float>(h.parameters, 0),
                        static_cast<float>(i + 1) / static_cast<float>(collections));
        if (i > 0) {
            EXPECT_EQ(h.frame, progress[1 + i]->frame + 1) << "one collection a frame";
        }
    }
    EXPECT_FLOAT_EQ(ExtensionMethods::Get<float>(progress.back()->parameters, 0), 1.0f);
    // ProfileLoaded comes last; the loading window answers it with the consent page.
    auto last = heard.rbegin();
    while (last != heard.rend() && (last->message == Message::RequestPage || last->message == Message::SetPage)) ++last;
    ASSERT_NE(last, heard.rend());
    ASSERT_EQ(last->message, Message::ProfileLoaded);
    // The only complaints of a first start: each player file is missing and so reads as nothing,
    // and the box generator's start line (a warning by design).
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Info) continue;
        const bool expected = entry.text.find("is not found!") != std::string::npos ||
                              entry.text == "Dictionary is null! 'items'" || entry.text == "Case generator inited!";
        EXPECT_TRUE(expected) << entry.text;
    }

    // The starting board, lanes and purse.
    ASSERT_EQ(Board().Items().size(), 4u);
    EXPECT_EQ(SlotsWith("", UnitState::Hidden).size(), 4u);
    EXPECT_EQ(Board().Spawns(), 2);
    EXPECT_EQ(Gold(), StartValue("resources.gold"));
    EXPECT_EQ(Resource("resources.gems").Value(), StartValue("resources.gems"));

    // Once the opening tutorial is over, the box generator drops a box on the timer.
    auto* tutorial = profile->Tutorials().GetItem<DataTutorial>("tutorials.main");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsCompleted());
    tutorial->SetIsCompleted(true);
    Play(21.0);
    std::vector<DataSlot*> boxes = SlotsWith(Ship1, UnitState::Hidden);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->BoxType(), UnitBoxType::Usual);
    EXPECT_EQ(Ship(Ship1).OwnNumber(), 1);
    boxes[0]->SetState(UnitState::Normal);

    // Two ships bought for gold, the second dearer than the first: the price grows with every
    // ship of the kind bought.
    std::vector<double> paid;
    for (int i = 0; i < 2; ++i) {
        const double before = Gold();
        const double price = Ship(Ship1).Reference()->Price()->GetAmount(profile);
        ExtensionsBase::Event(StaticType::UI, Message::ItemShopBuy,
                              MessageParameters(ReferenceType::Units, std::string(Ship1), true));
        EXPECT_EQ(Gold(), before - price);
        paid.push_back(price);
    }
    EXPECT_GT(paid[1], paid[0]);
    EXPECT_EQ(Ship(Ship1).BuyNumber(), 2);
    std::vector<DataSlot*> ships = SlotsWith(Ship1, UnitState::Normal);
    ASSERT_EQ(ships.size(), 3u);

    // Two equal ships merge into the next kind: its first ownership is counted, its creation
    // reward paid (experience), and the merge quest counts it.
    EXPECT_EQ(Ship(Ship2).OwnNumber(), 0);
    Merge(*ships[0], *ships[1]);
    EXPECT_EQ(ships[1]->UnitId(), Ship2);
    EXPECT_EQ(ships[0]->UnitId(), "");
    EXPECT_EQ(Ship(Ship2).OwnNumber(), 1);
    EXPECT_EQ(Resource("resources.experience").Value(), Ship(Ship2).Reference()->RewardOnCreate()->Amount());
    EXPECT_EQ(profile->Quests().GetItem<DataQuest>("quests.merge001")->Amount(), 1.0);

    // The new ship sails for a minute and earns at each waypoint what it earned since the last.
    DataSlot& sailing = *ships[1];
    sailing.SetState(UnitState::Busy);
    const float earning = Ship(Ship2).CurrentEarning();
    EXPECT_FLOAT_EQ(earning, Ship(Ship2).Reference()->Settings()->Item(SettingName::Earning)->current);
    const double before = Gold();
    Play(60.0);
    const double earned = sailing.Earning();
    EXPECT_NEAR(earned, 60.0 * earning, 0.5);
    EXPECT_NEAR(Gold(), before + earned, 1e-6);

    // The autosave writes the board, the ships and the purse.
    const double goldSaved = Gold();
    Play(11.0);
    for (const char* file : {"players/slots.json", "players/units.json", "players/resources.json"})
        EXPECT_TRUE(Engine::Files::Exists(file)) << file;

    // ---- a day later: the offline income, taken once ----
    clock.Advance(Day);
    Start();
    EXPECT_EQ(Gold(), goldSaved);
    EXPECT_EQ(Ship(Ship1).BuyNumber(), 2);
    EXPECT_EQ(Ship(Ship2).OwnNumber(), 1);
    ASSERT_NE(Sailing(), nullptr);
    EXPECT_EQ(Sailing()->UnitId(), Ship2);
    const auto collect = [&](OfflineEarningGettingType way) {
        const double away = ExtensionsBase::CurrentTime() - Sailing()->LastEarnedTS();
        EXPECT_GE(away, Day);
        const double offline = Board().GetOfflineEarningValue();
        EXPECT_NEAR(offline, away * Ship(Ship2).CurrentEarning(), 1.0);
        const double goldBefore = Gold();
        EXPECT_TRUE(Board().GetOfflineEarning(profile, way));
        return std::pair{offline, goldBefore};
    };
    {
        const auto [offline, goldBefore] = collect(OfflineEarningGettingType::Usual);
        EXPECT_DOUBLE_EQ(Gold(), goldBefore + offline);
        EXPECT_EQ(Board().OfflineEarned(), 0.0);
        // Taken: asking again offers only the seconds since.
        EXPECT_LT(Board().GetOfflineEarningValue(), 1.0);
    }
    Play(11.0);

    // ---- another day: twice, after a rewarded video ----
    clock.Advance(Day);
    Start();
    {
        const auto [offline, goldBefore] = collect(OfflineEarningGettingType::Ads);
        EXPECT_EQ(ads->shown, std::vector<std::string>{"offline_x2"});
        EXPECT_EQ(Gold(), goldBefore) << "nothing before the video reports back";
        ASSERT_TRUE(ads->Finish(true));
        EXPECT_DOUBLE_EQ(Gold(), goldBefore + 2.0 * offline);
        EXPECT_EQ(Board().OfflineEarned(), 0.0);
    }
    Play(11.0);

    // ---- a third day: three times, for gems ----
    clock.Advance(Day);
    Start();
    // Exactly the gems one triple collection costs.
    const double gemsPrice = Board().Reference()->OffLineEarningGemsPrice()->Amount();
    Resource("resources.gems").Set(gemsPrice);
    {
        const auto [offline, goldBefore] = collect(OfflineEarningGettingType::Gems);
        EXPECT_DOUBLE_EQ(Gold(), goldBefore + 3.0 * offline);
        EXPECT_EQ(Resource("resources.gems").Value(), 0.0);
        EXPECT_EQ(Board().OfflineEarned(), 0.0);
    }
    Play(11.0);

    // ---- and with too few gems the income waits ----
    clock.Advance(Day);
    Start();
    EXPECT_EQ(Resource("resources.gems").Value(), 0.0);
    const double offline = Board().GetOfflineEarningValue();
    EXPECT_GT(offline, 0.0);
    EXPECT_FALSE(Board().GetOfflineEarning(profile, OfflineEarningGettingType::Gems));
    EXPECT_EQ(Board().OfflineEarned(), offline);
}

} // namespace
