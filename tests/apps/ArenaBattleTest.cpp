// The Arena's battle played headless through the program's session: from the lobby's to-battle
// button into the team deathmatch, the player driven by scripted input (mouse look, walk, fire)
// against the room's bots. The player shoots a rival down (the feed row and the scores follow),
// walks into the rivals until they shoot it down, comes back from the death table's button, sees
// the match end on the result table and leaves it for the lobby with nothing of the battle left,
// and a second battle starts afresh. Over the battle, every bot wears its name and a hit-point bar
// in its team's colour that follow its hits, and they go with the battle.

#include "tests/apps/SessionDriver.h"
#include "tests/apps/ArenaBattleAim.h"

#include "action/match/BattleRankSystem.h"
#include "action/match/rules/GameRules.h"
#include "action/match/rules/GameRulesBase.h"
#include "action/match/room/OfflineSync.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/units/contracts/ITeamManager.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "data/settings/Settings.h"
#include "core/contracts/IUI.h"
#include "core/program/Application.h"
#include "data/settings/Clamper.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "editions/shooter/battle/ItemBattleChat.h"
#include "editions/shooter/battle/labels/Damage.h"
#include "editions/shooter/battle/labels/HighlightableUnit.h"
#include "editions/shooter/battle/labels/HitPointsContext.h"
#include "editions/shooter/login/LoginContext.h"
#include "editions/shooter/battle/ItemTeamPlayer.h"
#include "editions/shooter/match/ArenaMatch.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/KeyCode.h"
#include "engine/ui/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using QorvSessionTest::SessionDriver;

bool Shown(std::string_view path) {
    Engine::SceneObject* object = SessionDriver::At(path);
    return object && object->ActiveInHierarchy();
}

Qorv::Page CurrentPage() {
    auto* ui = Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI);
    return ui ? ui->CurrentPage() : Qorv::Page::None;
}

std::string TextOf(Engine::SceneObject* object) {
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : std::string("<none>");
}

// The colour tag a feed name was written with ("<color=#4C99FFFF>Player</color>" gives "#4C99FFFF").
std::string ColourOf(const std::string& rich) {
    const size_t at = rich.find('=');
    const size_t end = rich.find('>');
    return at == std::string::npos || end == std::string::npos || end < at ? std::string() : rich.substr(at + 1, end - at - 1);
}

bool Alive(Engine::SceneObject* unit) {
    auto* hitPoints = unit ? unit->GetComponent<Qorv::HitPointsSystem>() : nullptr;
    return hitPoints && hitPoints->HitPoints() && !hitPoints->HitPoints()->Minimum();
}

// The world-anchored items of the battle's indicators window that are not going.
template <class T>
std::vector<T*> Indicators() {
    std::vector<T*> items;
    if (Engine::SceneObject* window = SessionDriver::At("Battle/WindowIndicators"))
        for (T* item : window->GetComponentsInChildren<T>(true))
            if (!item->IsDestroying()) items.push_back(item);
    return items;
}

Qorv::UI::LoginContext* LabelOf(const Engine::SceneObject* unit) {
    for (Qorv::UI::LoginContext* label : Indicators<Qorv::UI::LoginContext>())
        if (auto* named = dynamic_cast<Engine::Component*>(label->Highlightable()); named && named->Owner() == unit) return label;
    return nullptr;
}

float BarOf(const Qorv::UI::LoginContext* label) { return label->Owner()->GetComponent<Qorv::UI::HitPointsContext>()->Fill(); }

float HitPointsOf(Engine::SceneObject* unit) { return unit->GetComponent<Qorv::HitPointsSystem>()->HitPoints()->Percent(); }

class ArenaBattle : public ::testing::Test {
protected:
    ArenaBattle() : driver(folder.Path(), clock) { driver.scene = "Arena"; }

    static Qorv::ArenaMatch* Match() {
        Engine::World* world = Engine::World::Current();
        Engine::SceneObject* object = world ? world->FindByName("Match") : nullptr;
        return object ? object->GetComponent<Qorv::ArenaMatch>() : nullptr;
    }
    static Qorv::GameRulesBase* Rules() {
        auto* rules = Qorv::ExtensionsBase::Exists(Qorv::StaticType::GameRules)
                          ? dynamic_cast<Qorv::GameRules*>(Qorv::ExtensionsBase::Instance(Qorv::StaticType::GameRules))
                          : nullptr;
        return rules ? dynamic_cast<Qorv::GameRulesBase*>(rules->Processor()) : nullptr;
    }
    static std::vector<Qorv::UI::ItemBattleChat*> FeedRows() {
        std::vector<Qorv::UI::ItemBattleChat*> rows;
        if (Engine::SceneObject* feed = SessionDriver::At("Battle/Feed"))
            for (Engine::SceneObject* child : feed->Children())
                if (auto* row = child->GetComponent<Qorv::UI::ItemBattleChat>(); row && !child->IsDestroying()) rows.push_back(row);
        return rows;
    }

    // What the HUD's ammunition counter shows.
    static std::string Counter() { return TextOf(SessionDriver::At("Battle/BattleHud/Ammunition/Shells")); }
    // The player's rifle: its magazine and reserve.
    static Qorv::Clamper& RifleSetting(Qorv::SettingName name) {
        auto* rifle = Match()->Player()->GetComponentInChildren<Qorv::WeaponBehavior>();
        return *rifle->SettingsContainer()->GetSettings()->Item(name);
    }
    static std::string Magazine() {
        return std::to_string(static_cast<int>(RifleSetting(Qorv::SettingName::Cage).current)) + "/" +
               std::to_string(static_cast<int>(RifleSetting(Qorv::SettingName::Ammunition).current));
    }

    static Engine::UI::Rect ScreenRect(std::string_view path) {
        Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(SessionDriver::At(path));
        return rect ? rect->ScreenRect() : Engine::UI::Rect();
    }

    // The frag strip's marks, on or off, in their order.
    static std::vector<bool> FragMarks() {
        std::vector<bool> marks;
        if (Engine::SceneObject* grid = SessionDriver::At("Battle/Frags/Grid"))
            for (Engine::SceneObject* child : grid->Children())
                if (auto* toggle = child->GetComponent<Engine::UI::Toggle>(); toggle && !child->IsDestroying())
                    marks.push_back(toggle->IsOn());
        return marks;
    }

    // Turns to the rival and fires while the sight is on it, until it falls (true) or 20 s passed;
    // notes whether the sight was on it and every frame the ammunition counter lagged the rifle.
    bool ShootDown(Engine::SceneObject* target) {
        const Engine::Ref<Engine::SceneObject> rival(target);
        const bool down = driver.StepUntil([&] {
            if (Counter() != Magazine()) behind.push_back(Counter() + " for " + Magazine());
            if (!Alive(rival.Get())) return true;
            aimed = AimAt(rival.Get(), true) || aimed;
            return false;
        }, 20.0);
        device->Release("Fire1");
        device->SetMouseDelta({0.0f, 0.0f});
        driver.Frame();
        return down;
    }

    // Signs in and opens the maps, where "To battle" is.
    void SignInToTheMaps() {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.StepUntil([] { return Shown("Login/Panel"); }, 2.0));
        ASSERT_TRUE(driver.Tap("Login/Panel/Name"));
        Engine::UI::Input::Headless().Type("Sniper");
        driver.Frame();
        ASSERT_TRUE(driver.Tap("Login/Panel/Password"));
        Engine::UI::Input::Headless().Type("hunter22");
        driver.Frame();
        ASSERT_TRUE(driver.Tap("Login/Panel/SignIn"));
        ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
        for (Engine::SceneObject* root : Engine::World::Current()->Roots()) lobbyRoots.push_back(root->Name());
    }

    void SignInAndGoToBattle() {
        SignInToTheMaps();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
        ASSERT_TRUE(driver.StepUntil([] { return Match() && Match()->Player(); }, 2.0));
        Engine::Input::InputSystem::Of(*Engine::World::Current()).SetDevice(device);
    }

    // One frame of the player's hands on the mouse: the look moves towards the target's chest, and
    // the trigger is held while the sight is on it. True while the sight is on it.
    bool AimAt(Engine::SceneObject* target, bool fire) {
        const glm::vec2 error = QorvSessionTest::AimError(*Match()->Player()->Find("Eye"), *target);
        const float yaw = error.x;
        const float pitch = error.y;
        device->SetMouseDelta({std::clamp(yaw * 4.0f, -40.0f, 40.0f), std::clamp(pitch * 4.0f, -40.0f, 40.0f)});
        const bool onTarget = std::abs(yaw) < 2.0f && std::abs(pitch) < 3.0f;
        if (fire && onTarget) device->Press("Fire1");
        else device->Release("Fire1");
        return onTarget;
    }

    // Presses Esc (the back key) for a frame.
    void PressEsc() {
        device->PressKey(Engine::Platform::KeyCode::Escape);
        driver.Frame();
        device->ReleaseKey(Engine::Platform::KeyCode::Escape);
        driver.Frame();
    }

    static float Yaw(Engine::SceneObject* unit) { return glm::degrees(glm::yaw(unit->Rotation())); }

    std::vector<std::string> lobbyRoots;
    bool aimed = false;
    std::vector<std::string> behind;
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver;
    std::shared_ptr<Engine::Input::ScriptedInputDevice> device = std::make_shared<Engine::Input::ScriptedInputDevice>();
};

TEST_F(ArenaBattle, FromTheLobbyThePlayerKillsABotDiesRespawnsSeesTheResultAndGoesBack) {
    SignInAndGoToBattle();
    Qorv::ArenaMatch* match = Match();
    EXPECT_EQ(CurrentPage(), Qorv::Page::Battle);
    EXPECT_TRUE(Shown("Battle/Feed"));
    EXPECT_FALSE(Shown("Result"));
    Engine::SceneObject* player = match->Player();
    ASSERT_EQ(match->Bots().size(), 3u);
    std::vector<int> teams;
    for (const auto& bot : match->Bots()) teams.push_back(bot->GetComponent<Qorv::OfflineSync>()->Team());
    EXPECT_EQ(teams, (std::vector<int>{1, 0, 1})) << "the room fills the team with fewer units";
    EXPECT_EQ(FeedRows().size(), 4u) << "four joined";
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked) << "the pointer is the look's";
    ASSERT_NE(Rules(), nullptr);
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    driver.Frame();
    // The fight's banner stands whole on the screen, clear of the clock, the frag strip and the feed.
    ASSERT_TRUE(Shown("Announcement"));
    EXPECT_EQ(TextOf(SessionDriver::At("Announcement/Label")), "Fight!");
    const Engine::UI::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::UI::Screen::Width()),
                                  static_cast<float>(Engine::UI::Screen::Height()));
    const Engine::UI::Rect banner = ScreenRect("Announcement");
    EXPECT_TRUE(screen.Contains({banner.XMin(), banner.YMin()}) && screen.Contains({banner.XMax(), banner.YMax()}))
        << "the banner lies at " << banner.x << ", " << banner.y << " (" << banner.width << " x " << banner.height << ")";
    for (const char* path : {"Battle/BattleHud/BattleInfo", "Battle/Frags", "Battle/Feed"})
        EXPECT_FALSE(banner.Overlaps(ScreenRect(path))) << path;

    // The ammunition counter shows the rifle the match gave: a full magazine and the reserve.
    EXPECT_EQ(Counter(), std::to_string(match->rifleCage) + "/" + std::to_string(match->rifleAmmunition));

    // Turn towards the first rival and fire until it falls; the counter follows every shot.
    const Engine::Ref<Engine::SceneObject> rival(match->Bots()[0].Get());
    const std::string rivalName = rival->GetComponent<Qorv::OfflineSync>()->NickName();
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/Frags/Level")), "Level 0");
    EXPECT_EQ(FragMarks(), std::vector<bool>{false});
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreBlue")), "0");
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreRed")), "0");
    ASSERT_TRUE(ShootDown(rival.Get())) << "the rival is shot down";
    EXPECT_TRUE(aimed);
    EXPECT_EQ(behind, std::vector<std::string>{});
    const int fired = match->rifleCage - static_cast<int>(RifleSetting(Qorv::SettingName::Cage).current);
    EXPECT_GE(fired, 3) << "three hits bring a soldier down";
    EXPECT_EQ(Counter(), std::to_string(match->rifleCage - fired) + "/" + std::to_string(match->rifleAmmunition));
    // R reloads: the magazine fills from the reserve once the reload is over.
    device->Press("Reload");
    driver.Frame();
    device->Release("Reload");
    driver.Step(1.2);
    EXPECT_EQ(Counter(), std::to_string(match->rifleCage) + "/" + std::to_string(match->rifleAmmunition - fired));
    // The feed's kill row: the player, then its victim, each in its own team's colour.
    std::vector<Qorv::UI::ItemBattleChat*> rows = FeedRows();
    const auto kill = std::find_if(rows.begin(), rows.end(), [](Qorv::UI::ItemBattleChat* row) {
        return TextOf(row->victimText.Get()->Owner()) != "";
    });
    ASSERT_NE(kill, rows.end());
    const std::string performer = TextOf((*kill)->performerText.Get()->Owner());
    const std::string victim = TextOf((*kill)->victimText.Get()->Owner());
    EXPECT_NE(performer.find("Player"), std::string::npos) << performer;
    EXPECT_NE(victim.find(rivalName), std::string::npos) << victim;
    EXPECT_NE(ColourOf(performer), ColourOf(victim));
    EXPECT_EQ(Rules()->Teams().at(0).Score, 1);
    EXPECT_EQ(Rules()->Teams().at(1).Score, 0);
    // The HUD follows: the team scores and the running clock.
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreBlue")), "1");
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreRed")), "0");
    EXPECT_NE(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/Timer")), "00:00");
    // The frag strip: the ladder's first level took one frag, the next one wants three.
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/Frags/Level")), "Level 1");
    EXPECT_EQ(FragMarks(), (std::vector<bool>{false, false, false}));
    // The other rival next: its frag lights the first mark of the new level.
    const Engine::Ref<Engine::SceneObject> second(match->Bots()[2].Get());
    ASSERT_TRUE(ShootDown(second.Get())) << "the second rival is shot down";
    EXPECT_EQ(behind, std::vector<std::string>{});
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/Frags/Level")), "Level 1");
    EXPECT_EQ(FragMarks(), (std::vector<bool>{true, false, false}));

    // Tab holds the live table up, its release closes it.
    device->Press("Tab");
    driver.Frame();
    EXPECT_TRUE(Shown("Result"));
    EXPECT_FALSE(Shown("Result/Respawn"));
    device->Release("Tab");
    driver.Frame();
    EXPECT_FALSE(Shown("Result"));
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);

    // Into the rivals without firing, until they shoot the player down: the death table.
    device->SetAxis("Vertical", 1.0f);
    // The player holds its fire from now on: a bot that loses hit points was shot by a bot.
    std::vector<float> botPoints(match->Bots().size(), 0.0f);
    bool botsFought = false;
    auto watchBots = [&] {
        for (size_t i = 0; i < botPoints.size(); ++i) {
            auto* points = match->Bots()[i] ? match->Bots()[i]->GetComponent<Qorv::HitPointsSystem>() : nullptr;
            if (!points) continue;
            botsFought = botsFought || points->HitPoints()->current < botPoints[i];
            botPoints[i] = points->HitPoints()->current;
        }
    };
    watchBots();
    ASSERT_TRUE(driver.StepUntil([&] {
        watchBots();
        return !Alive(player);
    }, 90.0)) << "the rivals hunt the player down";
    device->SetAxis("Vertical", 0.0f);
    driver.Frame();
    EXPECT_TRUE(Shown("Result"));
    EXPECT_TRUE(Shown("Result/Respawn"));
    EXPECT_EQ(SessionDriver::At("Battle/BattleHud/Controls"), nullptr) << "the controls hint went with the first steps";
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked) << "the table's buttons want the pointer";
    // Tab over the death table leaves it up and the pointer free; Esc opens no pause menu behind it.
    device->Press("Tab");
    driver.Frame();
    device->Release("Tab");
    driver.Frame();
    PressEsc();
    EXPECT_TRUE(Shown("Result/Respawn"));
    EXPECT_FALSE(Shown("Battle/BattleMenu"));
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked) << "Tab's release over the death table";
    EXPECT_GE(Rules()->Teams().at(1).Score, 1);
    // Its button brings the player back at once at a point of its team, at full strength.
    ASSERT_TRUE(driver.Tap("Result/Respawn"));
    EXPECT_TRUE(Alive(player));
    EXPECT_FLOAT_EQ(player->GetComponent<Qorv::HitPointsSystem>()->HitPoints()->current, 100.0f);
    EXPECT_LT(player->Position().z, -15.0f);
    EXPECT_FALSE(Shown("Result"));
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);

    // The match ends on the result table: no respawn there, the title and the scores.
    ASSERT_TRUE(driver.StepUntil([&] {
        watchBots();
        return Rules()->Phase() == Qorv::GamePhase::Result;
    }, 130.0));
    driver.Step(0.5);
    EXPECT_TRUE(Shown("Result"));
    EXPECT_FALSE(Shown("Result/Respawn"));
    EXPECT_FALSE(Shown("Announcement")) << "no banner shows through the table";
    // The crosshair lies under an opaque team panel: nothing of it shows through a row.
    const Engine::UI::Rect sight = ScreenRect("Battle/BattleHud/Crosshair");
    ASSERT_GT(sight.width, 0.0f);
    int covering = 0;
    for (const char* panel : {"Result/TeamTable/Team0", "Result/TeamTable/Team1"}) {
        const Engine::UI::Rect area = ScreenRect(panel);
        if (!area.Contains({sight.XMin(), sight.YMin()}) || !area.Contains({sight.XMax(), sight.YMax()})) continue;
        ++covering;
        auto* back = SessionDriver::At(panel)->GetComponent<Engine::UI::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->GetColor().a, 1.0f) << panel;
        EXPECT_TRUE(back->GetSprite().path.empty()) << panel << " is drawn with a see-through picture";
    }
    EXPECT_EQ(covering, 1) << "a team panel covers the crosshair";
    EXPECT_FALSE(TextOf(SessionDriver::At("Result/Title")).empty());
    EXPECT_EQ(TextOf(SessionDriver::At("Result/TeamTable/Team0/Score")), std::to_string(Rules()->Teams().at(0).Score));
    EXPECT_FALSE(SessionDriver::At("Result/TeamTable/Team0/Rows")->Children().empty()) << "the player's row";
    // Each row shows the first rank's badge.
    for (const char* team : {"Result/TeamTable/Team0/Rows", "Result/TeamTable/Team1/Rows"}) {
        for (Engine::SceneObject* row : SessionDriver::At(team)->Children()) {
            auto* item = row->GetComponent<Qorv::UI::ItemTeamPlayer>();
            if (!item || row->IsDestroying()) continue;
            EXPECT_EQ(item->rank.Get()->GetSprite().path, "UI/Arena/Ranks/rank_1") << row->Name();
        }
    }
    // The bots fight each other too.
    auto* ladder = dynamic_cast<Qorv::BattleRankSystem*>(Qorv::ExtensionsBase::Instance(Qorv::StaticType::BattleRankSystem));
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->CurrentFrags(), 2);
    EXPECT_TRUE(botsFought) << "a bot was shot while the player held its fire";

    // Back to the lobby, with nothing of the battle left.
    ASSERT_TRUE(driver.Tap("Result/Leave"));
    driver.Frame();
    EXPECT_EQ(CurrentPage(), Qorv::Page::Base);
    EXPECT_TRUE(Shown("Lobby"));
    EXPECT_FALSE(Shown("Result"));
    EXPECT_FALSE(Shown("Battle"));
    EXPECT_FALSE(match->InBattle());
    EXPECT_EQ(match->Player(), nullptr);
    EXPECT_TRUE(device->AppliedVisible()) << "the lobby's pointer";
    std::vector<std::string> roots;
    for (Engine::SceneObject* root : Engine::World::Current()->Roots()) roots.push_back(root->Name());
    EXPECT_EQ(roots, lobbyRoots);
    EXPECT_FALSE(rival) << "the bots went with the battle";
    EXPECT_FALSE(Qorv::ExtensionsBase::Exists(Qorv::StaticType::GameRules));
    EXPECT_FALSE(Qorv::ExtensionsBase::Exists(Qorv::StaticType::Connector));
    // And into the next battle the same way.
    ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    ASSERT_TRUE(driver.StepUntil([] { return Match()->Player() && Rules(); }, 2.0));
    EXPECT_EQ(Match()->Bots().size(), 3u);
    EXPECT_EQ(CurrentPage(), Qorv::Page::Battle);
    EXPECT_EQ(Rules()->Teams().at(0).Score, 0) << "a fresh match";
    // The HUD follows the new battle's rifle: full again, and down by the first shot; the frag
    // strip starts again at the first level, the scores at 0.
    driver.Frame();
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/Frags/Level")), "Level 0");
    EXPECT_EQ(FragMarks(), std::vector<bool>{false});
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreBlue")), "0");
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreRed")), "0");
    EXPECT_EQ(Counter(), std::to_string(Match()->rifleCage) + "/" + std::to_string(Match()->rifleAmmunition));
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    device->Press("Fire1");
    driver.Step(0.1);
    device->Release("Fire1");
    driver.Frame();
    EXPECT_EQ(Counter(), Magazine());
    EXPECT_NE(Counter(), std::to_string(Match()->rifleCage) + "/" + std::to_string(Match()->rifleAmmunition));
    driver.Quit();
    for (const auto& entry : log.Entries()) {
        // The entity database, the match rules and the damage report their steps at the error level.
        if (entry.text.starts_with("Weapon Enity of id") || entry.text.starts_with("OnStart") || entry.text == "OnEndGame" ||
            entry.text == "Process!")
            continue;
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    }
}

// Esc opens the pause menu over the battle and frees the pointer; the player's hands are off the
// battle meanwhile (a click fires nothing, the mouse turns nothing). Resume, or Esc again, locks
// the pointer and the battle goes on; "To base" asks first (No comes back to the menu, Yes leaves
// for the lobby); "Exit game" asks too and its Yes quits.
TEST_F(ArenaBattle, EscPausesTheBattleAndThePauseMenusWaysWork) {
    SignInAndGoToBattle();
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    Engine::SceneObject* player = Match()->Player();
    EXPECT_FALSE(Shown("Battle/BattleMenu"));
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/Controls/Text")).find("Esc pause") != std::string::npos, true);

    PressEsc();
    ASSERT_TRUE(Shown("Battle/BattleMenu"));
    EXPECT_TRUE(Shown("Battle/BattleHud")) << "the battle stays behind the menu";
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);
    EXPECT_TRUE(device->AppliedVisible());
    const std::string magazine = Magazine();
    const float yaw = Yaw(player);
    device->Press("Fire1");
    device->SetMouseDelta({30.0f, 0.0f});
    driver.Step(0.3);
    device->Release("Fire1");
    device->SetMouseDelta({0.0f, 0.0f});
    driver.Frame();
    EXPECT_EQ(Magazine(), magazine) << "a click on the menu fires nothing";
    EXPECT_NEAR(Yaw(player), yaw, 0.01f) << "the mouse turns nothing while paused";

    ASSERT_TRUE(driver.Tap("Battle/BattleMenu/Panel/Resume"));
    EXPECT_FALSE(Shown("Battle/BattleMenu"));
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);
    EXPECT_FALSE(device->AppliedVisible());
    // The battle goes on: Tab's table, the rifle and the look answer again.
    device->Press("Tab");
    driver.Frame();
    EXPECT_TRUE(Shown("Result"));
    device->Release("Tab");
    driver.Frame();
    EXPECT_FALSE(Shown("Result"));
    device->Press("Fire1");
    driver.Step(0.1);
    device->Release("Fire1");
    device->SetMouseDelta({30.0f, 0.0f});
    driver.Step(0.2);
    device->SetMouseDelta({0.0f, 0.0f});
    driver.Frame();
    EXPECT_NE(Magazine(), magazine);
    EXPECT_GT(std::abs(Yaw(player) - yaw), 1.0f);

    // Esc closes the menu as Resume does.
    PressEsc();
    ASSERT_TRUE(Shown("Battle/BattleMenu"));
    PressEsc();
    EXPECT_FALSE(Shown("Battle/BattleMenu"));
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);

    // To base: the question first, in front of the battle; No goes back to the menu.
    PressEsc();
    ASSERT_TRUE(driver.Tap("Battle/BattleMenu/Panel/ToBase"));
    ASSERT_TRUE(Shown("ApplyExit"));
    EXPECT_FALSE(Shown("Battle/BattleMenu"));
    EXPECT_EQ(TextOf(SessionDriver::At("ApplyExit/Panel/Text")), "Leave the battle for the base?");
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);
    ASSERT_TRUE(driver.Tap("ApplyExit/Panel/Cancel"));
    EXPECT_FALSE(Shown("ApplyExit"));
    EXPECT_TRUE(Shown("Battle/BattleMenu"));
    EXPECT_TRUE(Match()->InBattle());
    // Esc on the question goes back to the menu as No does.
    ASSERT_TRUE(driver.Tap("Battle/BattleMenu/Panel/ToBase"));
    PressEsc();
    EXPECT_FALSE(Shown("ApplyExit"));
    EXPECT_TRUE(Shown("Battle/BattleMenu"));
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);
    // Yes leaves the battle for the lobby, with nothing of it left.
    ASSERT_TRUE(driver.Tap("Battle/BattleMenu/Panel/ToBase"));
    ASSERT_TRUE(driver.Tap("ApplyExit/Panel/Apply"));
    driver.Frame();
    EXPECT_FALSE(Match()->InBattle());
    EXPECT_TRUE(Shown("Lobby"));
    EXPECT_FALSE(Shown("Battle"));
    EXPECT_FALSE(Shown("ApplyExit"));
    EXPECT_TRUE(device->AppliedVisible()) << "the lobby's pointer";
    std::vector<std::string> roots;
    for (Engine::SceneObject* root : Engine::World::Current()->Roots()) roots.push_back(root->Name());
    EXPECT_EQ(roots, lobbyRoots);

    // Exit game: the question, and its Yes (the button's bare ApplyWindowApply) quits.
    ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    ASSERT_TRUE(driver.StepUntil([] { return Match()->Player() && Rules(); }, 2.0));
    PressEsc();
    ASSERT_TRUE(driver.Tap("Battle/BattleMenu/Panel/Exit"));
    ASSERT_TRUE(Shown("ApplyExit"));
    EXPECT_EQ(TextOf(SessionDriver::At("ApplyExit/Panel/Text")), "Leave the game?");
    EXPECT_FALSE(Qorv::Application::QuitRequested());
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ApplyWindowApply, {});
    EXPECT_TRUE(Qorv::Application::QuitRequested());
    EXPECT_FALSE(Match()->InBattle()) << "the battle is left before the program quits";
    Qorv::Application::ResetQuit();
    driver.Quit();
}

TEST_F(ArenaBattle, ABattleLevelThatCannotBeLoadedLeavesThePlayerInTheLobbyWithNothingHalfBuilt) {
    SignInToTheMaps();
    ASSERT_FALSE(HasFatalFailure());
    Match()->level = "arena/Levels/Missing.json";
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    driver.Step(0.2);
    EXPECT_TRUE(log.Contains("the battle level 'arena/Levels/Missing.json' could not be loaded", Engine::LogLevel::Error));
    EXPECT_FALSE(Match()->InBattle());
    EXPECT_EQ(CurrentPage(), Qorv::Page::Base);
    EXPECT_TRUE(Shown("Lobby"));
    std::vector<std::string> after;
    for (Engine::SceneObject* root : Engine::World::Current()->Roots()) after.push_back(root->Name());
    EXPECT_EQ(after, lobbyRoots);
    driver.Quit();
}

} // namespace

namespace {

TEST_F(ArenaBattle, EveryBotWearsItsNameAndABarInItsTeamsColourThatFollowItsHitsAndGoWithTheBattle) {
    SignInToTheMaps();
    ASSERT_FALSE(HasFatalFailure());
    Match()->gameTime = 30;
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    ASSERT_TRUE(driver.StepUntil([] { return Match() && Match()->Player(); }, 2.0));
    Engine::Input::InputSystem::Of(*Engine::World::Current()).SetDevice(device);
    driver.Step(0.2);
    Qorv::ArenaMatch* match = Match();
    Engine::SceneObject* player = match->Player();
    auto* teams = Qorv::ExtensionsBase::Instance<Qorv::ITeamManager>(Qorv::StaticType::TeamManager);
    ASSERT_NE(teams, nullptr);

    // A label a bot, none over the player's own eye.
    EXPECT_EQ(Indicators<Qorv::UI::LoginContext>().size(), match->Bots().size());
    EXPECT_EQ(LabelOf(player), nullptr);
    for (const auto& held : match->Bots()) {
        Engine::SceneObject* bot = held.Get();
        const auto* sync = bot->GetComponent<Qorv::OfflineSync>();
        SCOPED_TRACE(sync->NickName());
        Qorv::UI::LoginContext* label = LabelOf(bot);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->Owner()->ActiveInHierarchy());
        EXPECT_EQ(label->label.Get()->GetText(), sync->NickName()) << "the name the feed shows";
        EXPECT_EQ(label->label.Get()->GetColor(), match->teamColors.at(sync->Team())) << "the team's colour of the scene";
        EXPECT_EQ(label->label.Get()->GetColor(), teams->GetColor(sync->Team()));
        EXPECT_FLOAT_EQ(BarOf(label), 1.0f);
    }
    ASSERT_NE(match->teamColors.at(0), match->teamColors.at(1));

    // The first hit on a rival: its bar and a damage number over it; the others stay full.
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    const Engine::Ref<Engine::SceneObject> rival(match->Bots()[0].Get());
    Qorv::UI::LoginContext* rivalLabel = LabelOf(rival.Get());
    ASSERT_TRUE(driver.StepUntil([&] {
        if (HitPointsOf(rival.Get()) < 1.0f) return true;
        AimAt(rival.Get(), true);
        return false;
    }, 20.0)) << "the rival is hit";
    device->Release("Fire1");
    EXPECT_FLOAT_EQ(BarOf(rivalLabel), HitPointsOf(rival.Get()));
    std::vector<Qorv::UI::Damage*> numbers = Indicators<Qorv::UI::Damage>();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back()->Target(), rival.Get());
    const float lost = 100.0f * (1.0f - HitPointsOf(rival.Get()));
    EXPECT_EQ(numbers.back()->label.Get()->GetText(), std::to_string(std::lround(lost)));
    for (const auto& held : match->Bots())
        if (held.Get() != rival.Get()) {
            EXPECT_FLOAT_EQ(BarOf(LabelOf(held.Get())), HitPointsOf(held.Get()));
        }

    // Shot down, its label goes until it comes back.
    ASSERT_TRUE(driver.StepUntil([&] {
        if (!Alive(rival.Get())) return true;
        AimAt(rival.Get(), true);
        return false;
    }, 20.0));
    device->Release("Fire1");
    EXPECT_EQ(LabelOf(rival.Get()), rivalLabel);
    EXPECT_FALSE(rivalLabel->Owner()->ActiveSelf()) << "no label over the fallen";
    EXPECT_FLOAT_EQ(BarOf(rivalLabel), 0.0f);
    // Meanwhile the player turns round: a label whose unit is behind the eye is not drawn.
    device->SetMouseDelta({25.0f, 0.0f});
    int behind = 0;
    ASSERT_TRUE(driver.StepUntil([&] {
        Engine::SceneObject* eye = player->Find("Eye");
        const glm::vec3 forward = eye->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        for (Qorv::UI::LoginContext* label : Indicators<Qorv::UI::LoginContext>()) {
            if (!label->Owner()->ActiveInHierarchy()) continue;
            const glm::vec3 to = label->Anchor()->Position() + label->localOffset - eye->Position();
            if (glm::dot(forward, to) >= -0.1f) continue;
            ++behind;
            EXPECT_FLOAT_EQ(label->canvasGroup.Get()->Alpha(), 0.0f) << label->label.Get()->GetText();
        }
        return Alive(rival.Get());
    }, 10.0)) << "the rival comes back";
    device->SetMouseDelta({0.0f, 0.0f});
    EXPECT_GT(behind, 0);
    driver.Frame();
    EXPECT_TRUE(rivalLabel->Owner()->ActiveSelf()) << "back with its unit";
    EXPECT_FLOAT_EQ(BarOf(rivalLabel), 1.0f);

    // The match's end, and back to the lobby: nothing of the labels stays.
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Result; }, 40.0));
    driver.Step(0.5);
    ASSERT_TRUE(driver.Tap("Result/Leave"));
    driver.Frame();
    ASSERT_EQ(CurrentPage(), Qorv::Page::Base);
    EXPECT_TRUE(Indicators<Qorv::UI::LoginContext>().empty());
    EXPECT_TRUE(Indicators<Qorv::UI::Damage>().empty());
    driver.Frame();
    EXPECT_TRUE(SessionDriver::At("Battle/WindowIndicators/Numbers")->Children().empty());
    driver.Quit();
}

} // namespace
