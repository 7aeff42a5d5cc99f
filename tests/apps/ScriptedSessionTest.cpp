// A scripted session of the shipped game, played through the canvas with the headless pointer
// only, over a data folder of its own: the first start with the consent and the tutorial, boxes,
// swaps and merges, ships sent to the track and called back, minutes of sailing paid at the earning
// waypoints; then three restarts, the offline income taken x1 (closed), x2 (a local video) and x3
// (gems), with the saved files read back after every run.

#include "tests/apps/SessionDriver.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "ui/dialogs/WindowPrivatePolicy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Qorv;
using QorvSessionTest::SessionDriver;

ProfileTessarks& Profile() { return *ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon); }
DataSlots& Board() { return Profile().Slots(); }
DataResource& Resource(const char* id) { return *ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, id); }
DataTutorial& Tutorial() { return *ExtensionsBase::GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main"); }

int64_t LevelOf(const DataSlot& slot) {
    DataUnit* unit = slot.UnitId().empty() ? nullptr : slot.DataUnit();
    const ReferenceUnit* designer = unit ? unit->Reference() : nullptr;
    return designer ? designer->Level() : 0;
}

// The board's cell of a slot, by its name below the UI root.
Engine::SceneObject* Cell(const DataSlot& slot) { return SessionDriver::Named("Slot[" + slot.Id() + "]"); }

// Slots in board order that hold a ship in that state (of that level when level > 0).
std::vector<DataSlot*> Slots(UnitState state, int64_t level = 0) {
    std::vector<DataSlot*> found;
    for (size_t i = 0; i < Board().Items().size(); ++i) {
        DataSlot* slot = Board().Slot(i);
        if (!slot->UnitId().empty() && slot->State() == state && (level == 0 || LevelOf(*slot) == level))
            found.push_back(slot);
    }
    return found;
}

bool OnScreen(const char* name) {
    Engine::SceneObject* object = SessionDriver::Named(name);
    auto* window = object ? object->GetComponent<UI::Window>() : nullptr;
    // A window counts as shown from its start-up hide on (it is on screen in its template).
    return window && window->FirstHideComplete() && window->OnScreen();
}

using QorvSessionTest::SavedRecord;

double SavedNumber(const Engine::ValueDict* record, const char* key) {
    const Engine::Value* value = record ? record->Find(key) : nullptr;
    if (!value) return -1.0;
    return value->AsLong() ? static_cast<double>(*value->AsLong()) : value->DoubleOr(-1.0);
}

// The saved gold matches the gold of the run that saved it.
void ExpectSavedGold(const SessionDriver& driver, double gold) {
    const std::optional<Engine::Value> resources = driver.ReadSaved("players/resources.json");
    EXPECT_DOUBLE_EQ(SavedNumber(SavedRecord(resources, "resources.gold"), "value"), gold);
}

// A rewarded-video service for the placement of the doubled offline income.
void AddLocalVideos(Engine::World& world) { QorvSessionTest::AddLocalVideos(world, {"offline_x2"}); }

// A later start: no consent page, the offline window over the board; the income it offers.
double OpenOfflineWindow(SessionDriver& driver) {
    EXPECT_TRUE(driver.StepUntil([] { return OnScreen("WindowOfflineEarningTessark"); }, 2.0))
        << "the offline income is offered once the board is up";
    EXPECT_FALSE(OnScreen("PrivatePolicy")) << "the consent is asked only once";
    return Board().OfflineEarned();
}

constexpr const char* OfflineWindow = "WindowOfflineEarningTessark";
constexpr const char* NewShipWindow = "WindowNewResearchTessark";

// The window that shows a ship kind owned for the first time, closed by its button.
void CloseNewShipWindow(SessionDriver& driver) {
    ASSERT_TRUE(OnScreen(NewShipWindow)) << "a ship kind owned for the first time is shown";
    ASSERT_TRUE(driver.Tap(std::string("Popups/") + NewShipWindow + "/Panel/Ok"));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen(NewShipWindow));
}

TEST(ScriptedSession, TheTutorialSailingAndThreeRestartsWithTheOfflineIncomeX1X2X3) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver(folder.Path(), clock);

    // ---- First start: consent, then the tutorial ----
    ASSERT_TRUE(driver.Start());
    driver.Step(0.5);
    ASSERT_TRUE(OnScreen("PrivatePolicy")) << "a new player is asked for consent first";
    EXPECT_EQ(SessionDriver::Named("Board"), nullptr) << "the board waits for the consent";
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Agree")));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen("PrivatePolicy"));
    ASSERT_NE(SessionDriver::Named("Board"), nullptr) << "agreeing brings the board";
    EXPECT_EQ(ExtensionsBase::GetData<DataString>(ReferenceType::Strings, "strings.privatePolicy")->Value(), "yes");

    // A new player's daily bonus is due: its window stands over the board until it is taken.
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowDailyBonus"); }, 2.0)) << "the daily bonus is offered";
    Engine::SceneObject* daily = SessionDriver::Named("WindowDailyBonus");
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(driver.Tap(daily->Find("Panel/Get")));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen("WindowDailyBonus")) << "taking the bonus closes its window";

    // Steps 0 and 1: a box lands; a tap opens it.
    for (int64_t step = 0; step < 2; ++step) {
        SCOPED_TRACE("tutorial step " + std::to_string(step));
        ASSERT_TRUE(driver.StepUntil([] { return !Slots(UnitState::Hidden).empty(); }, 3.0)) << "the step drops a box";
        DataSlot* box = Slots(UnitState::Hidden).front();
        driver.Step(0.5);
        ASSERT_TRUE(driver.Tap(Cell(*box)));
        EXPECT_EQ(box->State(), UnitState::Hidden) << "a box still falling does not open";
        driver.Step(2.0);
        ASSERT_TRUE(driver.Tap(Cell(*box)));
        EXPECT_EQ(box->State(), UnitState::Normal) << "a landed box opens on a tap";
        driver.Step(0.2);
        EXPECT_EQ(Tutorial().Step(), step + 1);
    }

    // Step 2: the two ships merge.
    std::vector<DataSlot*> ships = Slots(UnitState::Normal, 1);
    ASSERT_EQ(ships.size(), 2u);
    ASSERT_TRUE(driver.Drag(Cell(*ships[0]), Cell(*ships[1])));
    driver.Step(0.5);
    EXPECT_TRUE(ships[0]->UnitId().empty()) << "the dragged slot is emptied";
    EXPECT_EQ(LevelOf(*ships[1]), 2);
    EXPECT_EQ(Tutorial().Step(), 3);
    CloseNewShipWindow(driver);

    // Step 3: the new ship sails.
    DataSlot* sailing = ships[1];
    ASSERT_TRUE(driver.Drag(Cell(*sailing), SessionDriver::Named("TutorialArrow")));
    driver.Step(0.2);
    EXPECT_EQ(sailing->State(), UnitState::Busy);
    EXPECT_EQ(Tutorial().Step(), 4);

    // Step 4: the quick buy lands an open ship.
    const double goldBeforeBuy = Resource("resources.gold").Value();
    ASSERT_TRUE(driver.Tap("Hud/FastBuy"));
    driver.Step(0.5);
    EXPECT_LT(Resource("resources.gold").Value(), goldBeforeBuy);
    EXPECT_EQ(Slots(UnitState::Normal, 1).size(), 1u);
    EXPECT_EQ(Tutorial().Step(), 5);

    // Step 5: a box, opened by a tap, ends the tutorial.
    ASSERT_TRUE(driver.StepUntil([] { return !Slots(UnitState::Hidden).empty(); }, 60.0)) << "the last step has a box";
    DataSlot* lastBox = Slots(UnitState::Hidden).front();
    driver.Step(2.5);
    ASSERT_TRUE(driver.Tap(Cell(*lastBox)));
    driver.Step(0.2);
    EXPECT_TRUE(Tutorial().IsCompleted());

    // ---- After the tutorial: swaps, merges, the track ----
    // A sailing ship is called back by a tap on its tile; a drop on a ship of another level swaps.
    ASSERT_TRUE(driver.Tap(Cell(*sailing)));
    EXPECT_EQ(sailing->State(), UnitState::Normal) << "a tap calls the ship back";
    std::vector<DataSlot*> ones = Slots(UnitState::Normal, 1);
    ASSERT_FALSE(ones.empty());
    DataSlot* one = ones.front();
    const std::string levelOne = one->UnitId();
    const std::string levelTwo = sailing->UnitId();
    ASSERT_TRUE(driver.Drag(Cell(*one), Cell(*sailing)));
    driver.Step(0.2);
    EXPECT_EQ(one->UnitId(), levelTwo) << "ships of different levels swap";
    EXPECT_EQ(sailing->UnitId(), levelOne);

    // Boxes keep coming and open by themselves now; equal ships are merged as they come.
    for (int round = 0; round < 40 && Slots(UnitState::Normal, 2).size() + Slots(UnitState::Normal, 3).size() < 2;
         ++round) {
        driver.Step(2.0);
        for (int64_t level = 1; level <= 2; ++level) {
            std::vector<DataSlot*> equal = Slots(UnitState::Normal, level);
            if (equal.size() < 2) continue;
            ASSERT_TRUE(driver.Drag(Cell(*equal[0]), Cell(*equal[1])));
            driver.Step(0.5);
            EXPECT_EQ(LevelOf(*equal[1]), level + 1) << "equal ships merge";
            if (level == 2 && OnScreen(NewShipWindow)) CloseNewShipWindow(driver);
        }
    }
    std::vector<DataSlot*> best;
    for (int64_t level = 3; level >= 1 && best.size() < 2; --level)
        for (DataSlot* slot : Slots(UnitState::Normal, level))
            if (best.size() < 2) best.push_back(slot);
    ASSERT_EQ(best.size(), 2u);
    for (DataSlot* slot : best) {
        ASSERT_TRUE(driver.Drag(Cell(*slot), SessionDriver::Named("TutorialArrow")));
        driver.Step(0.2);
        EXPECT_EQ(slot->State(), UnitState::Busy) << "every lane takes a ship";
    }
    if (DataSlot* third = Slots(UnitState::Normal).empty() ? nullptr : Slots(UnitState::Normal).front()) {
        ASSERT_TRUE(driver.Drag(Cell(*third), SessionDriver::Named("TutorialArrow")));
        driver.Step(0.2);
        EXPECT_EQ(third->State(), UnitState::Normal) << "no lane is free for a third ship";
    }

    // Minutes of sailing: gold comes at the earning waypoints, for the time since each ship's last pay.
    const double goldBeforeSailing = Resource("resources.gold").Value();
    std::map<DataSlot*, double> stamps;
    for (DataSlot* slot : best) stamps[slot] = slot->LastEarnedTS();
    driver.Step(300.0);
    double credited = 0.0;
    for (DataSlot* slot : best) {
        EXPECT_GT(slot->LastEarnedTS(), stamps[slot] + 200.0) << "the ship kept reaching its earning waypoint";
        credited += (slot->LastEarnedTS() - stamps[slot]) * slot->DataUnit()->CurrentEarning();
    }
    EXPECT_NEAR(Resource("resources.gold").Value() - goldBeforeSailing, credited, 1e-6 * credited);
    EXPECT_GT(credited, 0.0);

    const double firstGold = Resource("resources.gold").Value();
    const size_t slotCount = Board().Items().size();
    Qorv::GameResult quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    {
        SCOPED_TRACE("saved at the first quit");
        ExpectSavedGold(driver, firstGold);
        const std::optional<Engine::Value> strings = driver.ReadSaved("players/strings.json");
        const Engine::ValueDict* consent = SavedRecord(strings, "strings.privatePolicy");
        ASSERT_NE(consent, nullptr);
        ASSERT_NE(consent->Find("value"), nullptr);
        EXPECT_EQ(*consent->Find("value")->AsText(), "yes");
        const std::optional<Engine::Value> tutorials = driver.ReadSaved("players/tutorials.json");
        EXPECT_EQ(SavedNumber(SavedRecord(tutorials, "tutorials.main"), "step"), 6.0);
        const std::optional<Engine::Value> slots = driver.ReadSaved("players/slots.json");
        const Engine::ValueDict* board = slots ? slots->AsDict() : nullptr;
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->Find("items"), nullptr);
        size_t busy = 0;
        for (const Engine::Value& item : *board->Find("items")->AsList())
            busy += SavedNumber(item.AsDict(), "state") == static_cast<double>(UnitState::Busy) ? 1 : 0;
        EXPECT_EQ(busy, 2u) << "both ships were sailing at quit";
        EXPECT_EQ(board->Find("items")->AsList()->size(), slotCount);
    }

    // ---- Restart after an hour: the offline window closed, x1 ----
    clock.Advance(3600.0);
    ASSERT_TRUE(driver.Start());
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), firstGold) << "the restart reads the saved gold";
    const double earned1 = OpenOfflineWindow(driver);
    EXPECT_GT(earned1, 0.0);
    ASSERT_TRUE(driver.Tap(std::string("Popups/") + OfflineWindow + "/Panel/Close"));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen(OfflineWindow));
    const double gold1 = Resource("resources.gold").Value();
    EXPECT_NEAR(gold1 - firstGold, earned1, 1e-9 * gold1) << "closing takes the income once";
    EXPECT_DOUBLE_EQ(Board().OfflineEarned(), 0.0);
    const double afterX1 = Resource("resources.gold").Value();
    quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    ExpectSavedGold(driver, afterX1);

    // ---- Restart after an hour with local videos: x2 once the video is watched ----
    clock.Advance(3600.0);
    driver.beforeProfileLoads = AddLocalVideos;
    ASSERT_TRUE(driver.Start());
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), afterX1);
    const double earned2 = OpenOfflineWindow(driver);
    EXPECT_GT(earned2, 0.0);
    ASSERT_TRUE(driver.Tap(std::string("Popups/") + OfflineWindow + "/Panel/Ads"));
    EXPECT_FALSE(OnScreen(OfflineWindow)) << "the window leaves while the video plays";
    const double gold2 = Resource("resources.gold").Value();
    EXPECT_LT(gold2 - afterX1, earned2) << "nothing is paid before the video ends";
    driver.Step(1.0);
    const double afterX2 = Resource("resources.gold").Value();
    // The ships sailed for the second meanwhile and may have reached a waypoint.
    EXPECT_NEAR(afterX2 - afterX1, 2.0 * earned2, 0.01 * earned2) << "a watched video doubles the income";
    EXPECT_DOUBLE_EQ(Board().OfflineEarned(), 0.0);
    quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    ExpectSavedGold(driver, afterX2);
    driver.beforeProfileLoads = nullptr;

    // ---- Restart after an hour: x3 for gems ----
    clock.Advance(3600.0);
    ASSERT_TRUE(driver.Start());
    const double gems = Resource("resources.gems").Value();
    const double earned3 = OpenOfflineWindow(driver);
    EXPECT_GT(earned3, 0.0);
    ASSERT_TRUE(driver.Tap(std::string("Popups/") + OfflineWindow + "/Panel/Gems"));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen(OfflineWindow));
    const double afterX3 = Resource("resources.gold").Value();
    EXPECT_NEAR(afterX3 - afterX2, 3.0 * earned3, 0.01 * earned3) << "gems triple the income, and only once";
    EXPECT_LT(Resource("resources.gems").Value(), gems);
    const double gemsLeft = Resource("resources.gems").Value();
    quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    ExpectSavedGold(driver, afterX3);
    EXPECT_DOUBLE_EQ(SavedNumber(SavedRecord(driver.ReadSaved("players/resources.json"), "resources.gems"), "value"),
                     gemsLeft);

    // The test's videos name count and order records that the shipped data (which has no
    // videos) does not hold; the mediation reports them and goes on.
    for (const auto& entry : log.Entries()) {
        if (entry.text.find("'longs.ads") == std::string::npos) {
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        }
    }
}

} // namespace
