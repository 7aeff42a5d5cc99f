// A second scripted session of the shipped game, played through the menu strip's buttons and the
// windows' own buttons with the headless pointer only, over a data folder of its own: a player past
// the tutorial takes the daily bonus, buys a ship in the ship shop, passes a rank (the level-up
// window shows the rewards, paid once), raises a line in the upgrades shop, spins the roulette and
// enters the leaderboard tab; two restarts by the injected clock take the daily bonus on the next
// day and again after a gap. A second session grows the fleet: ships and an upgrade bought for
// local videos, time warped for gems, floating bonuses taken for a video and for gems. The saved
// files are read back after every run.

#include "tests/apps/SessionDriver.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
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
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeWarp.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/hud/ItemRandomBonus.h"
#include "action/units/Way.h"
#include "editions/idle_merge/hud/PanelRandomBonus.h"
#include "editions/idle_merge/hud/WindowRandomBonusTessark.h"
#include "editions/idle_merge/popups/WindowNewResearchTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeTessark.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"
#include "editions/idle_merge/progression/WindowNewDepartmentCongratulateTessark.h"
#include "editions/idle_merge/quests/ItemQuestTessarks.h"
#include "editions/idle_merge/quests/WindowQuestsTessark.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"
#include "editions/idle_merge/shop/ItemShopBoostTessarks.h"
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"
#include "editions/idle_merge/shop/WindowShopBoostTessark.h"
#include "editions/idle_merge/shop/WindowShopTessark.h"
#include "editions/idle_merge/shop/WindowShopTycoonTessark.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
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
    EXPECT_TRUE(driver.Tap(In(window, "Panel/Close"))) << window;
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
    for (const char* id : {"quests.dailyMerges", "quests.merge001"}) {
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
    } claims[] = {{"quests.dailyMerges", QuestState::Collected}, {"quests.merge001", QuestState::Started}};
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
    // The stop shows the reward in the roulette's congratulation; leaving it goes back to the
    // roulette, and nothing more is paid.
    EXPECT_FALSE(OnScreen("WindowRoulette"));
    ASSERT_TRUE(OnScreen("WindowIPriceCongratulateTessark"));
    auto* shown = WindowNamed<WindowIPriceCongratulateTessark>("WindowIPriceCongratulateTessark");
    EXPECT_EQ(shown->txtUpgradeDescription->GetText(), reward->GetAmountString(nullptr));
    LeaveCongratulation(driver);
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), goldBeforeSpin + paid("resources.gold"));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeSpin - 5.0 + paid("resources.gems"));
    ASSERT_TRUE(OnScreen("WindowRoulette"));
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
        EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/quests.json", "quests.dailyMerges", "state"),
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

// Rewarded videos for the ship shop's ships and their upgrade offers, and for the floating bonuses:
// a gold box pays with its own placement, an earning bonus with the earning boost's.
void AddLocalVideos(Engine::World& world) {
    QorvSessionTest::AddLocalVideos(world, {"shop_ship", "random_bonus", "boost"});
}

// The floating bonus of the HUD's random bonuses (below the panel's root), or nullptr.
ItemRandomBonus* FloatingBonus() {
    Engine::SceneObject* object = SessionDriver::Named("RandomBonuses");
    auto* panel = object ? object->GetComponent<PanelRandomBonus>() : nullptr;
    Engine::SceneObject* root = panel ? panel->root.Get() : nullptr;
    if (!root) return nullptr;
    for (Engine::SceneObject* child : root->Children())
        if (auto* item = child->GetComponent<ItemRandomBonus>(); item && !child->IsDestroying()) return item;
    return nullptr;
}

// Windows that come over the board by themselves (the daily bonus, a new feature's congratulation,
// a rank's level-up window, a bonus's info that goes by itself), each left by its own button or
// waited out, in turn, until none stands.
void LeavePopups(SessionDriver& driver) {
    for (int i = 0; i < 12; ++i) {
        driver.Step(0.5);
        if (OnScreen("WindowDailyBonus")) {
            EXPECT_TRUE(driver.Tap(In("WindowDailyBonus", "Panel/Get")));
        } else if (OnScreen("WindowNewDepartmentCongratulateTessark")) {
            auto* window = WindowNamed<WindowNewDepartmentCongratulateTessark>("WindowNewDepartmentCongratulateTessark");
            EXPECT_TRUE(driver.Tap(window->btnExit->Owner()));
        } else if (OnScreen("WindowLevelUpTessark")) {
            EXPECT_TRUE(driver.Tap(WindowNamed<WindowLevelUpTessark>("WindowLevelUpTessark")->buttonExit->Owner()));
        } else if (OnScreen("WindowNewResearchTessark")) {
            EXPECT_TRUE(driver.Tap(In("WindowNewResearchTessark", "Panel/Ok")));
        } else if (OnScreen("WindowBonusInfoTessark")) {
            EXPECT_TRUE(driver.StepUntil([] { return !OnScreen("WindowBonusInfoTessark"); }, 10.0));
        } else {
            return;
        }
    }
}

// A tap on an object of the board or the menu once no floating bonus flies over it.
bool TapUncovered(SessionDriver& driver, Engine::SceneObject* object) {
    driver.StepUntil(
        [object] {
            Engine::SceneObject* hit = SessionDriver::TopAt(SessionDriver::Centre(object));
            return !hit || !hit->GetComponentInParent<ItemRandomBonus>();
        },
        20.0);
    return driver.Tap(object);
}

// A menu button's tap once the windows that came by themselves have been left.
bool OpenFromMenu(SessionDriver& driver, const char* button) {
    LeavePopups(driver);
    return TapUncovered(driver, SessionDriver::Named(button));
}

// Frees a board slot as a player does: opens the boxes, then merges two equal ships or, with no
// pair, drops the smallest ship on the remove button; again while the box generator drops a box
// waiting into the slot freed. Whether a slot stays free.
bool MakeRoom(SessionDriver& driver) {
    DataSlots& board = Profile().Slots();
    for (int round = 0; round < 12; ++round) {
        for (size_t i = 0; i < board.Items().size(); ++i) {
            DataSlot& slot = *board.Slot(i);
            for (int tries = 0; tries < 20 && slot.State() == UnitState::Hidden; ++tries) {
                TapUncovered(driver, Cell(slot));
                driver.Step(0.3);
            }
        }
        LeavePopups(driver);
        // Longer than the generator's placement tick: a box waiting has landed by then.
        driver.Step(1.0);
        if (board.GetFree()) return true;
        DataSlot* from = nullptr;
        DataSlot* onto = nullptr;
        DataSlot* smallest = nullptr;
        for (size_t i = 0; i < board.Items().size() && !onto; ++i) {
            DataSlot* slot = board.Slot(i);
            if (slot->State() != UnitState::Normal) continue;
            if (!smallest || slot->UnitId() < smallest->UnitId()) smallest = slot;
            for (size_t j = i + 1; j < board.Items().size() && !onto; ++j)
                if (board.Slot(j)->State() == UnitState::Normal && board.Slot(j)->UnitId() == slot->UnitId()) {
                    from = slot;
                    onto = board.Slot(j);
                }
        }
        if (onto) {
            EXPECT_TRUE(driver.Drag(Cell(*from), Cell(*onto)));
        } else if (smallest) {
            EXPECT_TRUE(driver.Drag(Cell(*smallest), SessionDriver::Named("RemoveShip")));
        }
        driver.Step(1.0);
        LeavePopups(driver);
        if (board.GetFree()) return true;
    }
    return false;
}

// Taps the floating bonus that comes next, once it has flown in; its offer stands then. item: the
// bonus tapped.
WindowRandomBonusTessark* TapTheNextFloatingBonus(SessionDriver& driver, Engine::Ref<ItemRandomBonus>& item) {
    EXPECT_TRUE(driver.StepUntil([] { return FloatingBonus() != nullptr; }, 180.0))
        << "a floating bonus comes once the random bonuses are open";
    item.Reset(FloatingBonus());
    EXPECT_TRUE(driver.StepUntil([&] { return !item || !item->Flying(); }, ItemRandomBonus::FlightTime + 1.0));
    if (!item) return nullptr;
    EXPECT_TRUE(driver.Tap(item->Owner()));
    EXPECT_TRUE(OnScreen("WindowRandomBonusTessark")) << "a tap offers the bonus";
    return WindowNamed<WindowRandomBonusTessark>("WindowRandomBonusTessark");
}

TEST(ScriptedProgressSession, AGrownFleetBuysForVideosWarpsTimeAndTakesFloatingBonuses) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver(folder.Path(), clock);
    driver.beforeProfileLoads = AddLocalVideos;

    ASSERT_TRUE(driver.Start());
    ExtensionsBase::GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main")->SetIsCompleted(true);
    // A fleet grown to the eighth kind (set here: it takes hours of play) opens the floating
    // bonuses, the roulette and the time warps; gems in the purse.
    for (int level = 1; level <= 8; ++level)
        ExtensionsBase::GetData<DataUnit>(ReferenceType::Units, "units.ship00" + std::to_string(level))
            ->IncrementOwnNumber(false);
    Resource("resources.gems").Set(100.0);
    driver.Step(0.5);
    ASSERT_TRUE(driver.Tap(SessionDriver::Named("Agree")));
    LeavePopups(driver);
    EXPECT_FALSE(OnScreen("WindowDailyBonus"));
    EXPECT_FALSE(OnScreen("WindowNewDepartmentCongratulateTessark"));

    // The ship shop: the fifth kind is offered for a video (the eighth is the highest owned); the
    // ship lands once the video was watched, nothing paid.
    ASSERT_TRUE(OpenFromMenu(driver, "Menu_shop"));
    ASSERT_TRUE(OnScreen("WindowShopTessark"));
    auto* shop = WindowNamed<WindowShopTessark>("WindowShopTessark");
    ItemShopUnitTessarks* videoRow = nullptr;
    for (ItemShopUnitTessarks* row : shop->UnitRows())
        if (row->PriceInfo() && row->PriceInfo()->ResourceId() == "resources.ads") videoRow = row;
    ASSERT_NE(videoRow, nullptr) << "a ship row is priced by a video";
    const std::string videoShip = videoRow->Unit()->ReferenceId();
    EXPECT_EQ(videoShip, "units.ship005");
    const size_t videoShips = SlotsWith(videoShip).size();
    const double goldBeforeVideo = Resource("resources.gold").Value();
    const double gemsBeforeVideo = Resource("resources.gems").Value();
    ASSERT_TRUE(driver.Tap(videoRow->buttonBuy->Owner()));
    ASSERT_TRUE(driver.StepUntil([&] { return SlotsWith(videoShip).size() > videoShips; }, 2.0))
        << "the ship comes once the video was watched";
    EXPECT_EQ(SlotsWith(videoShip).size(), videoShips + 1);
    EXPECT_GE(Resource("resources.gold").Value(), goldBeforeVideo) << "a video costs no gold";
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeVideo);
    ASSERT_NE(videoRow->PriceInfo(), nullptr);
    EXPECT_NE(videoRow->PriceInfo()->ResourceId(), "resources.ads") << "the next video waits for its cooldown";

    // A ship this close to the fleet's best is offered its upgrade for a second video, over the
    // shop; the upgraded ship takes the new one's slot and is shown.
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowUnitFreeUpgradeTessark"); }, 1.0))
        << "the bought ship's upgrade is offered";
    EXPECT_FALSE(OnScreen("WindowShopTessark"));
    auto* upgrade = WindowNamed<WindowUnitFreeUpgradeTessark>("WindowUnitFreeUpgradeTessark");
    Engine::Ref<DataSlot> upgradedSlot(upgrade->DataSlot());
    ASSERT_TRUE(upgradedSlot);
    ASSERT_EQ(upgradedSlot->UnitId(), videoShip);
    ASSERT_TRUE(driver.Tap(In("WindowUnitFreeUpgradeTessark", "Panel/Ads")));
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowUnitFreeUpgradeWowTessark"); }, 2.0))
        << "the upgraded ship is shown once the second video was watched";
    EXPECT_EQ(upgradedSlot->UnitId(), "units.ship006");
    EXPECT_FALSE(OnScreen("WindowUnitFreeUpgradeTessark"));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeVideo);
    ASSERT_TRUE(driver.Tap(In("WindowUnitFreeUpgradeWowTessark", "Panel/Ok")));
    driver.Step(0.5);
    EXPECT_FALSE(OnScreen("WindowUnitFreeUpgradeWowTessark"));

    // The time-warp shop: two hours of the board's full income for gems; the congratulation shows
    // the reward and returns to the shop.
    ASSERT_TRUE(OpenFromMenu(driver, "Menu_timewarps"));
    ASSERT_TRUE(OnScreen("WindowShopBoostTessark")) << "the menu button opens the time-warp shop";
    auto* warps = WindowNamed<WindowShopBoostTessark>("WindowShopBoostTessark");
    ASSERT_FALSE(warps->Rows().empty());
    // The day's warp costs more gems than the purse holds: nothing bought, no congratulation.
    ItemShopBoostTessarks* dearRow = warps->Rows().back();
    ASSERT_NE(dearRow->Warp(), nullptr);
    ASSERT_GT(dearRow->Warp()->Reference()->Price()->GetAmount(&Profile()), Resource("resources.gems").Value());
    ASSERT_TRUE(driver.Tap(dearRow->buyButton->Owner()));
    EXPECT_EQ(dearRow->Warp()->Count(), 0);
    EXPECT_FALSE(OnScreen("WindowIPriceCongratulateTessark")) << "no congratulation for a warp not bought";
    EXPECT_TRUE(OnScreen("WindowShopBoostTessark"));
    ItemShopBoostTessarks* warpRow = warps->Rows().front();
    DataTimeWarp* warp = warpRow->Warp();
    ASSERT_NE(warp, nullptr);
    ReferenceTimeWarp* warpDesign = warp->Reference();
    ASSERT_NE(warpDesign, nullptr);
    const double warpPrice = warpDesign->Price()->GetAmount(&Profile());
    const double warpReward = warpDesign->Reward()->GetAmount(&Profile());
    EXPECT_GT(warpReward, 0.0) << "the board earns";
    const double goldBeforeWarp = Resource("resources.gold").Value();
    const double gemsBeforeWarp = Resource("resources.gems").Value();
    ASSERT_TRUE(driver.Tap(warpRow->buyButton->Owner()));
    EXPECT_EQ(warp->Count(), 1);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeWarp - warpPrice);
    EXPECT_GE(Resource("resources.gold").Value(), goldBeforeWarp + warpReward);
    ASSERT_TRUE(OnScreen("WindowIPriceCongratulateTessark")) << "the warp's reward is shown";
    LeaveCongratulation(driver);
    ASSERT_TRUE(OnScreen("WindowShopBoostTessark")) << "the congratulation returns to the time-warp shop";
    CloseWindow(driver, "WindowShopBoostTessark");

    // A floating bonus taken for a video: paid once it was watched; its info follows and goes.
    Engine::Ref<ItemRandomBonus> floating;
    WindowRandomBonusTessark* offer = TapTheNextFloatingBonus(driver, floating);
    ASSERT_NE(offer, nullptr);
    DataRandomBonus* videoBonus = offer->Record();
    ASSERT_NE(videoBonus, nullptr);
    const std::string videoPrice = videoBonus->Reference()->AdsPrice()->Id();
    const double gemsBeforeBonus = Resource("resources.gems").Value();
    ASSERT_TRUE(driver.Tap(In("WindowRandomBonusTessark", "Panel/Ads")));
    ASSERT_TRUE(driver.StepUntil([] { return !OnScreen("WindowRandomBonusTessark"); }, 2.0))
        << "the offer leaves once the video is over";
    EXPECT_EQ(videoBonus->Boughts().count(videoPrice) ? videoBonus->Boughts().at(videoPrice) : 0, 1);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforeBonus);
    EXPECT_FALSE(floating) << "taking it removes it";
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowBonusInfoTessark"); }, 2.0)) << "the bonus's info";
    ASSERT_TRUE(driver.StepUntil([] { return !OnScreen("WindowBonusInfoTessark"); }, 10.0)) << "and it goes";

    // The next floating bonus taken for its gem price.
    offer = TapTheNextFloatingBonus(driver, floating);
    ASSERT_NE(offer, nullptr);
    DataRandomBonus* plainBonus = offer->Record();
    ASSERT_NE(plainBonus, nullptr);
    const std::string plainPrice = plainBonus->Reference()->Price()->Id();
    const double plainAmount = plainBonus->Reference()->Price()->GetAmount(&Profile());
    const double gemsBeforePlain = Resource("resources.gems").Value();
    ASSERT_TRUE(driver.Tap(In("WindowRandomBonusTessark", "Panel/Buy")));
    EXPECT_FALSE(OnScreen("WindowRandomBonusTessark"));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gemsBeforePlain - plainAmount);
    EXPECT_EQ(plainBonus->Boughts().count(plainPrice) ? plainBonus->Boughts().at(plainPrice) : 0, 1);
    ASSERT_TRUE(driver.StepUntil([] { return OnScreen("WindowBonusInfoTessark"); }, 2.0));
    ASSERT_TRUE(driver.StepUntil([] { return !OnScreen("WindowBonusInfoTessark"); }, 10.0));

    // Once the ships' video cooldown is over (by the game clock), the ship shop offers the next
    // video on its next opening, and it buys again.
    ReferenceUnit* videoDesign = videoRow->Unit()->Reference();
    ASSERT_NE(videoDesign, nullptr);
    ASSERT_TRUE(driver.StepUntil([&] { return videoDesign->GetPrice(&Profile()) == videoDesign->PriceAds(); }, 200.0))
        << "the ships' video comes back after its cooldown";
    // The boxes that fell meanwhile fill the board: they are opened and two equal ships merged.
    ASSERT_TRUE(MakeRoom(driver)) << "a slot is freed for the next ship";
    ASSERT_TRUE(OpenFromMenu(driver, "Menu_shop"));
    ASSERT_TRUE(OnScreen("WindowShopTessark"));
    ASSERT_NE(videoRow->PriceInfo(), nullptr);
    ASSERT_EQ(videoRow->PriceInfo()->ResourceId(), "resources.ads") << "the opened shop shows the video again";
    const size_t shipsBeforeAgain = SlotsWith(videoShip).size();
    ASSERT_TRUE(driver.Tap(videoRow->buttonBuy->Owner()));
    ASSERT_TRUE(driver.StepUntil([&] { return SlotsWith(videoShip).size() > shipsBeforeAgain; }, 2.0))
        << "another video buys another ship";
    CloseWindow(driver, "WindowShopTessark");

    const double gems = Resource("resources.gems").Value();
    const double gold = Resource("resources.gold").Value();
    const double videoTime = Resource("resources.timeUnitAds").Value();
    const std::string videoBonusId = videoBonus->ReferenceId();
    const std::string plainBonusId = plainBonus->ReferenceId();
    const int64_t plainBought = plainBonus->Boughts().at(plainPrice);
    const Qorv::GameResult quit = driver.Quit();
    EXPECT_EQ(quit.status, ExitOk) << quit.notSaved;
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.gems", "value"), gems);
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.gold", "value"), gold);
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/resources.json", "resources.timeUnitAds", "value"), videoTime)
        << "the ships' video cooldown goes on after a restart";
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/timeWarps.json", "timeWarps.hours2", "count"), 1.0);
    EXPECT_DOUBLE_EQ(SavedNumber(driver, "players/timeWarps.json", "timeWarps.hours24", "count"), 0.0);
    {
        // Each floating bonus counts its purchases by the price paid.
        const std::optional<Engine::Value> saved = driver.ReadSaved("players/randomBonuses.json");
        const auto bought = [&](const std::string& id, const std::string& price) {
            const Engine::ValueDict* record = QorvSessionTest::SavedRecord(saved, id);
            const Engine::Value* counts = record ? record->Find("boughts") : nullptr;
            const Engine::Value* count = counts && counts->AsDict() ? counts->AsDict()->Find(price) : nullptr;
            return count && count->AsLong() ? *count->AsLong() : int64_t{-1};
        };
        EXPECT_EQ(bought(videoBonusId, videoPrice), 1);
        EXPECT_EQ(bought(plainBonusId, plainPrice), plainBought);
    }

    // The test's videos name count and order records that the shipped data does not hold.
    for (const auto& entry : log.Entries()) {
        if (entry.text.find("'longs.ads") == std::string::npos) {
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        }
    }
}

} // namespace
