// A second scripted session of the shipped game, played through the menu strip's buttons and the
// windows' own buttons with the headless pointer only, over a data folder of its own: a player past
// the tutorial takes the daily bonus, buys a ship in the ship shop, passes a rank (the level-up
// window shows the rewards, paid once), raises a line in the upgrades shop, spins the roulette and
// enters the leaderboard tab; two restarts by the injected clock take the daily bonus on the next
// day and again after a gap. The saved files are read back after every run.

#include "tests/apps/SessionDriver.h"

#include "core/ExtensionsBase.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/contracts/IRank.h"
#include "data/player/DataCollection.h"
#include "data/player/DataLong.h"
#include "data/player/DataQuest.h"
#include "data/player/DataResource.h"
#include "data/player/DataRoulette.h"
#include "data/player/DataTop.h"
#include "data/player/DataTutorial.h"
#include "data/prices/IPrice.h"
#include "data/reference/QuestState.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"
#include "editions/idle_merge/quests/ItemQuestTessarks.h"
#include "editions/idle_merge/quests/WindowQuestsTessark.h"
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"
#include "editions/idle_merge/shop/WindowShopTessark.h"
#include "editions/idle_merge/shop/WindowShopTycoonTessark.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "flow/daily/WindowDailyBonus.h"
#include "flow/leaderboard/WindowTournament.h"
#include "flow/roulette/WindowRoulette.h"
#include "ui/pages/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qorv;
using QorvSessionTest::SessionDriver;

constexpr double Day = 24.0 * 3600.0;

ProfileTessarks& Profile() { return *ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon); }
DataResource& Resource(const char* id) { return *ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, id); }
int64_t Long(const char* id) { return ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, id)->Value(); }

// The component of a window by its object's name below the UI root, or nullptr.
template <typename T> T* WindowNamed(const char* name) {
    Engine::SceneObject* object = SessionDriver::Named(name);
    return object ? object->GetComponent<T>() : nullptr;
}
// An object at a path below a window found by its name, or nullptr.
Engine::SceneObject* In(const char* window, const char* path) {
    Engine::SceneObject* object = SessionDriver::Named(window);
    return object ? object->Find(path) : nullptr;
}
bool OnScreen(const char* name) {
    auto* window = WindowNamed<UI::Window>(name);
    return window && window->FirstHideComplete() && window->OnScreen();
}


// A window left by its close button.
void CloseWindow(SessionDriver& driver, const char* window) {
    EXPECT_TRUE(driver.Tap(In(window, "Panel/Close")));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen(window)) << window;
}
// A congratulation that stands after a purchase or a claim, left by its exit.
void LeaveCongratulation(SessionDriver& driver) {
    if (!OnScreen("WindowIPriceCongratulateTessark")) return;
    auto* congratulation = WindowNamed<WindowIPriceCongratulateTessark>("WindowIPriceCongratulateTessark");
    EXPECT_TRUE(driver.Tap(congratulation->btnExit->Owner()));
    driver.Step(0.5);
}

std::vector<DataSlot*> SlotsWith(const std::string& unitId) {
    std::vector<DataSlot*> found;
    for (size_t i = 0; i < Profile().Slots().Items().size(); ++i)
        if (Profile().Slots().Slot(i)->UnitId() == unitId) found.push_back(Profile().Slots().Slot(i));
    return found;
}
// The board's cell of a slot, by its name below the UI root.
Engine::SceneObject* Cell(const DataSlot& slot) { return SessionDriver::Named("Slot[" + slot.Id() + "]"); }
// A tap on a box's cell (a box still falling does not open).
void Open(SessionDriver& driver, const DataSlot& slot) {
    driver.Tap(Cell(slot));
    driver.Step(0.3);
}

double SavedNumber(const SessionDriver& driver, const char* file, const std::string& id, const char* key) {
    const std::optional<Engine::Value> saved = driver.ReadSaved(file);
    const Engine::ValueDict* record = QorvSessionTest::SavedRecord(saved, id);
    const Engine::Value* value = record ? record->Find(key) : nullptr;
    if (!value) {
        ADD_FAILURE() << file << " has no '" << key << "' for " << id;
        return -1.0;
    }
    return value->AsLong() ? static_cast<double>(*value->AsLong()) : value->DoubleOr(-1.0);
}

// A start after the first: the daily bonus stands over the board; Get takes it. The gold it paid.
double TakeTheDailyBonus(SessionDriver& driver) {
    EXPECT_TRUE(driver.StepUntil([] { return OnScreen("WindowDailyBonus"); }, 3.0)) << "the daily bonus is offered";
    const double gold = Resource("resources.gold").Value();
    EXPECT_TRUE(driver.Tap(In("WindowDailyBonus", "Panel/Get")));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen("WindowDailyBonus")) << "taking the bonus closes its window";
    return Resource("resources.gold").Value() - gold;
}

// A restart's daily bonus: the reward and the day it counts, saved at the quit with the gold.
void RestartForTheDailyBonus(SessionDriver& driver, double reward, int64_t day) {
    EXPECT_DOUBLE_EQ(TakeTheDailyBonus(driver), reward);
    EXPECT_EQ(Long("longs.daily"), day);
    const double gold = Resource("resources.gold").Value();
    const Qorv::GameResult quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/longs.json", "longs.daily", "value"), static_cast<double>(day));
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.gold", "value"), gold);
}

TEST(ScriptedProgressSession, ShopsARankTheRouletteTheLeaderboardAndTheDailyBonusOverThreeDays) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver(folder.Path(), clock);

    // ---- Day one: a player past the tutorial (the first session plays it) ----
    ASSERT_TRUE(driver.Start());
    ExtensionsBase::GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main")->SetIsCompleted(true);
    driver.Step(0.5);
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Agree")));
    driver.Step(0.5);
    EXPECT_DOUBLE_EQ(TakeTheDailyBonus(driver), 500.0) << "the first day's reward";
    EXPECT_EQ(Long("longs.daily"), 1);

    // The ship shop: the first ship for gold lands on the board.
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Menu_shop")));
    ASSERT_TRUE(OnScreen("WindowShopTessark")) << "the menu button opens the ship shop";
    auto* shop = WindowNamed<WindowShopTessark>("WindowShopTessark");
    ASSERT_NE(shop, nullptr);
    std::vector<ItemShopUnitTessarks*> rows = shop->UnitRows();
    ASSERT_FALSE(rows.empty());
    const double goldBeforeShip = Resource("resources.gold").Value();
    const size_t ships = SlotsWith("units.ship001").size();
    ASSERT_TRUE(driver.Tap(rows[0]->buttonBuy->Owner()));
    EXPECT_LT(Resource("resources.gold").Value(), goldBeforeShip) << "paid in gold";
    EXPECT_EQ(SlotsWith("units.ship001").size(), ships + 1);
    // A second one, and the two merge on the board: the second ship kind is owned.
    ASSERT_TRUE(driver.Tap(rows[0]->buttonBuy->Owner()));
    EXPECT_EQ(SlotsWith("units.ship001").size(), ships + 2);
    CloseWindow(driver, "WindowShopTessark");
    std::vector<DataSlot*> bought = SlotsWith("units.ship001");
    ASSERT_EQ(bought.size(), 2u);
    for (DataSlot* slot : bought) {
        for (int i = 0; i < 20 && slot->State() == UnitState::Hidden; ++i) Open(driver, *slot);
        ASSERT_EQ(slot->State(), UnitState::Normal) << "a shop box opens on a tap once it has landed";
    }
    ASSERT_TRUE(driver.Drag(Cell(*bought[0]), Cell(*bought[1])));
    driver.Step(0.5);
    EXPECT_EQ(SlotsWith("units.ship002").size(), 1u) << "equal ships merge";
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowNewResearchTessark"); }, 1.0));
    ASSERT_TRUE(driver.Tap(In("WindowNewResearchTessark", "Panel/Ok")));
    driver.Step(0.5);

    // Gems: with the second kind owned and the fourth not, the second is offered for gems.
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Menu_shop")));
    ASSERT_TRUE(OnScreen("WindowShopTessark"));
    ASSERT_NE(rows[1]->PriceInfo(), nullptr);
    ASSERT_EQ(rows[1]->PriceInfo()->ResourceId(), "resources.gems");
    const double gemsBeforeShip = Resource("resources.gems").Value();
    const double goldBeforeGemShip = Resource("resources.gold").Value();
    ASSERT_TRUE(driver.Tap(rows[1]->buttonBuy->Owner()));
    EXPECT_LT(Resource("resources.gems").Value(), gemsBeforeShip) << "paid in gems";
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), goldBeforeGemShip);
    EXPECT_EQ(SlotsWith("units.ship002").size(), 2u);
    CloseWindow(driver, "WindowShopTessark");

    // A rank passed: the level-up window shows rank 2's rewards, paid once.
    auto* levelUp = WindowNamed<WindowLevelUpTessark>("WindowLevelUpTessark");
    ASSERT_NE(levelUp, nullptr);
    const double gems = Resource("resources.gems").Value();
    const double premium = Resource("resources.premium").Value();
    const size_t slots = Profile().Slots().Items().size();
    Resource("resources.experience").Increment(130.0);
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowLevelUpTessark"); }, 2.0)) << "the rank is shown";
    ASSERT_NE(levelUp->Rank(), nullptr);
    EXPECT_EQ(levelUp->Rank()->Level(), 2);
    EXPECT_EQ(levelUp->RewardItems().size(), 3u) << "gems, an upgrade point and a board slot";
    ASSERT_TRUE(driver.Tap(levelUp->buttonExit->Owner()));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen("WindowLevelUpTessark"));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gems + 5.0);
    EXPECT_DOUBLE_EQ(Resource("resources.premium").Value(), premium + 1.0);
    EXPECT_EQ(Profile().Slots().Items().size(), slots + 1);

    // The upgrades shop: the upgrade point raises the line one grade.
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Menu_upgrades")));
    auto* upgrades = WindowNamed<WindowShopTycoonTessark>("WindowShopTycoonTessark");
    ASSERT_NE(upgrades, nullptr);
    ASSERT_TRUE(OnScreen("WindowShopTycoonTessark"));
    ASSERT_FALSE(upgrades->Rows().empty());
    ItemShopTycoonTessarks* line = upgrades->Rows().front();
    ASSERT_NE(line->Line(), nullptr);
    const std::string lineId = line->Line()->ReferenceId();
    ASSERT_TRUE(line->buyButton->IsInteractable()) << "the rank's upgrade point pays for it";
    ASSERT_TRUE(driver.Tap(line->buyButton->Owner()));
    EXPECT_EQ(line->Line()->Grade(), 1);
    EXPECT_DOUBLE_EQ(Resource("resources.premium").Value(), premium);
    ASSERT_TRUE(driver.Tap(In("WindowShopTycoonTessark", "Panel/Close")));
    driver.Step(0.5);
    // A line raised may bring its congratulation over the board; its exit leaves it.
    LeaveCongratulation(driver);
    EXPECT_FALSE(OnScreen("WindowShopTycoonTessark"));

    // The quests window (its menu button): a daily quest and an achievement whose goals are
    // reached (set here: the goals take more play than the session's) are each claimed and paid once.
    for (const char* id : {"quests.dailyAds", "quests.merge001"}) {
        DataQuest* quest = ExtensionsBase::GetData<DataQuest>(ReferenceType::Quests, id);
        ASSERT_NE(quest, nullptr) << id;
        ASSERT_NE(quest->CurrentGrade(), nullptr);
        quest->SetAmount(quest->CurrentGrade()->Amount());
        quest->Quest()->Check();
        ASSERT_EQ(quest->State(), QuestState::Completed) << id;
    }
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("QuestsButton")));
    auto* quests = WindowNamed<WindowQuestsTessark>("WindowQuestsTessark");
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(OnScreen("WindowQuestsTessark")) << "the menu button opens the quests";
    const struct {
        const char* id;
        QuestState after;
    } claims[] = {{"quests.dailyAds", QuestState::Collected}, {"quests.merge001", QuestState::Started}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.id);
        DataQuest* quest = ExtensionsBase::GetData<DataQuest>(ReferenceType::Quests, claim.id);
        ItemQuestTessarks* row = quests->Row(*quest);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(quest->CurrentGrade(), nullptr);
        ASSERT_NE(quest->CurrentGrade()->Reward(), nullptr);
        const std::string paidIn = quest->CurrentGrade()->Reward()->ResourceId();
        const double amount = quest->CurrentGrade()->Reward()->GetAmount(&Profile());
        const double before = Resource(paidIn.c_str()).Value();
        quests->scroller->SetVerticalNormalizedPosition(claim.after == QuestState::Started ? 0.0f : 1.0f);
        driver.Frame();
        ASSERT_TRUE(driver.Tap(row->btnClaim->Owner()));
        driver.Step(0.5);
        EXPECT_DOUBLE_EQ(Resource(paidIn.c_str()).Value(), before + amount) << "paid once";
        EXPECT_EQ(quest->State(), claim.after);
        // The claim's congratulation returns to the quests.
        LeaveCongratulation(driver);
        EXPECT_DOUBLE_EQ(Resource(paidIn.c_str()).Value(), before + amount) << "and not again";
        ASSERT_TRUE(OnScreen("WindowQuestsTessark"));
    }
    CloseWindow(driver, "WindowQuestsTessark");

    // The roulette: one spin for gems, paid once it stops.
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Button_roulette")));
    auto* roulette = WindowNamed<UI::WindowRoulette>("WindowRoulette");
    ASSERT_NE(roulette, nullptr);
    ASSERT_TRUE(OnScreen("WindowRoulette"));
    const double goldBeforeSpin = Resource("resources.gold").Value();
    const double gemsBeforeSpin = Resource("resources.gems").Value();
    const double premiumBeforeSpin = Resource("resources.premium").Value();
    ASSERT_TRUE(driver.Tap(In("WindowRoulette", "Panel/Buy")));
    ASSERT_TRUE(driver.StepUntil([&] { return !roulette->Spinning(); }, 60.0)) << "the wheel stops";
    ReferenceRewardWeight* reward = roulette->LastReward();
    ASSERT_NE(reward, nullptr);
    driver.Step(1.0);
    const auto paid = [&](const char* id) { return reward->ResourceId() == id ? reward->Amount() : 0.0; };
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), goldBeforeSpin + paid("resources.gold"));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeSpin - 5.0 + paid("resources.gems"));
    EXPECT_DOUBLE_EQ(Resource("resources.premium").Value(), premiumBeforeSpin + paid("resources.premium"));
    CloseWindow(driver, "WindowRoulette");

    // The leaderboard: its button opens the window; Enter brings the top tab.
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Button_leaderboard")));
    auto* tournament = WindowNamed<UI::WindowTournament>("WindowTournament");
    ASSERT_NE(tournament, nullptr);
    ASSERT_TRUE(OnScreen("WindowTournament"));
    ASSERT_EQ(tournament->placers.size(), 1u);
    UI::TransformMapper& tab = tournament->placers.front();
    EXPECT_TRUE(tab.EnterTab()->ActiveSelf());
    ASSERT_TRUE(driver.Tap(In("WindowTournament", "Panel/EnterTab/Enter")));
    EXPECT_TRUE(tab.TopTab()->ActiveSelf()) << "entered";
    ASSERT_NE(tab.Top(), nullptr);
    EXPECT_TRUE(tab.Top()->Entered());

    const double dayOneGold = Resource("resources.gold").Value();
    const double dayOneGems = Resource("resources.gems").Value();
    Qorv::GameResult quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    {
        SCOPED_TRACE("saved on day one");
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.gold", "value"), dayOneGold);
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.gems", "value"), dayOneGems);
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/longs.json", "longs.daily", "value"), 1.0);
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/permanentBonuses.json", lineId, "grade"), 1.0);
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/quests.json", "quests.dailyAds", "state"),
                         static_cast<double>(QuestState::Collected));
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/quests.json", "quests.merge001", "level"), 1.0);
        const std::optional<Engine::Value> slotsFile = driver.ReadSaved("players/slots.json");
        const Engine::ValueDict* board = slotsFile ? slotsFile->AsDict() : nullptr;
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->Find("items"), nullptr);
        EXPECT_EQ(board->Find("items")->AsList()->size(), slots + 1) << "the rank's slot is kept";
    }

    // ---- The next day: the second reward; then three days away: the days start over ----
    {
        SCOPED_TRACE("the next day");
        clock.Advance(Day);
        ASSERT_TRUE(driver.Start());
        EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), dayOneGold) << "the restart reads the saved gold";
        RestartForTheDailyBonus(driver, 1000.0, 2);
    }
    {
        SCOPED_TRACE("after a gap");
        clock.Advance(3.0 * Day);
        ASSERT_TRUE(driver.Start());
        RestartForTheDailyBonus(driver, 500.0, 1);
    }

    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
