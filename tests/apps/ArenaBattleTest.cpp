// The Arena's battle played headless through the program's session: from the lobby's to-battle
// button into the team deathmatch, the player driven by scripted input (mouse look, walk, fire)
// against the room's bots. The player shoots a rival down (the feed row and the scores follow),
// walks into the rivals until they shoot it down, comes back from the death table's button, sees
// the match end on the result table and leaves it for the lobby with nothing of the battle left,
// and a second battle starts afresh.

#include "tests/apps/SessionDriver.h"

#include "action/match/BattleRankSystem.h"
#include "action/match/rules/GameRules.h"
#include "action/match/rules/GameRulesBase.h"
#include "action/match/room/OfflineSync.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/contracts/IUI.h"
#include "data/settings/Clamper.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "editions/shooter/battle/ItemBattleChat.h"
#include "editions/shooter/match/ArenaMatch.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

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
        Engine::SceneObject* eye = Match()->Player()->Find("Eye");
        const glm::vec3 forward = eye->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 to = target->Position() + glm::vec3(0.0f, 1.2f, 0.0f) - eye->Position();
        const glm::vec3 flat = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
        const glm::vec3 right(flat.z, 0.0f, -flat.x);
        const float yaw = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, flat)));
        const float pitch = glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))) -
                            glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
        device->SetMouseDelta({std::clamp(yaw * 4.0f, -40.0f, 40.0f), std::clamp(pitch * 4.0f, -40.0f, 40.0f)});
        const bool onTarget = std::abs(yaw) < 2.0f && std::abs(pitch) < 3.0f;
        if (fire && onTarget) device->Press("Fire1");
        else device->Release("Fire1");
        return onTarget;
    }

    std::vector<std::string> lobbyRoots;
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

    // Turn towards the first rival and fire until it falls.
    const Engine::Ref<Engine::SceneObject> rival(match->Bots()[0].Get());
    const std::string rivalName = rival->GetComponent<Qorv::OfflineSync>()->NickName();
    bool aimed = false;
    ASSERT_TRUE(driver.StepUntil([&] {
        if (!Alive(rival.Get())) return true;
        aimed = AimAt(rival.Get(), true) || aimed;
        return false;
    }, 20.0)) << "the rival is shot down";
    EXPECT_TRUE(aimed);
    device->Release("Fire1");
    device->SetMouseDelta({0.0f, 0.0f});
    driver.Frame();
    // The feed's newest row: the player, then its victim, each in its own team's colour.
    std::vector<Qorv::UI::ItemBattleChat*> rows = FeedRows();
    ASSERT_FALSE(rows.empty());
    const std::string performer = TextOf(rows[0]->performerText.Get()->Owner());
    const std::string victim = TextOf(rows[0]->victimText.Get()->Owner());
    EXPECT_NE(performer.find("Player"), std::string::npos) << performer;
    EXPECT_NE(victim.find(rivalName), std::string::npos) << victim;
    EXPECT_NE(ColourOf(performer), ColourOf(victim));
    EXPECT_EQ(Rules()->Teams().at(0).Score, 1);
    EXPECT_EQ(Rules()->Teams().at(1).Score, 0);
    // The HUD follows: the team scores and the running clock.
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreBlue")), "1");
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/ScoreRed")), "0");
    EXPECT_NE(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/Timer")), "00:00");

    // Into the rivals without firing, until they shoot the player down: the death table.
    device->SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(driver.StepUntil([&] { return !Alive(player); }, 90.0)) << "the rivals hunt the player down";
    device->SetAxis("Vertical", 0.0f);
    driver.Frame();
    EXPECT_TRUE(Shown("Result"));
    EXPECT_TRUE(Shown("Result/Respawn"));
    EXPECT_NE(device->AppliedLock(), Engine::Input::CursorLockMode::Locked) << "the table's buttons want the pointer";
    EXPECT_GE(Rules()->Teams().at(1).Score, 1);
    // Its button brings the player back at once at a point of its team, at full strength.
    ASSERT_TRUE(driver.Tap("Result/Respawn"));
    EXPECT_TRUE(Alive(player));
    EXPECT_FLOAT_EQ(player->GetComponent<Qorv::HitPointsSystem>()->HitPoints()->current, 100.0f);
    EXPECT_LT(player->Position().z, -15.0f);
    EXPECT_FALSE(Shown("Result"));
    EXPECT_EQ(device->AppliedLock(), Engine::Input::CursorLockMode::Locked);

    // The match ends on the result table: no respawn there, the title and the scores.
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Result; }, 130.0));
    driver.Step(0.5);
    EXPECT_TRUE(Shown("Result"));
    EXPECT_FALSE(Shown("Result/Respawn"));
    EXPECT_FALSE(TextOf(SessionDriver::At("Result/Title")).empty());
    EXPECT_EQ(TextOf(SessionDriver::At("Result/TeamTable/Team0/Score")), std::to_string(Rules()->Teams().at(0).Score));
    EXPECT_FALSE(SessionDriver::At("Result/TeamTable/Team0/Rows")->Children().empty()) << "the player's row";
    // The bots fight each other too: the player's team scored more than the player's own frags.
    auto* ladder = dynamic_cast<Qorv::BattleRankSystem*>(Qorv::ExtensionsBase::Instance(Qorv::StaticType::BattleRankSystem));
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->CurrentFrags(), 1);
    EXPECT_GT(Rules()->Teams().at(0).Score, ladder->CurrentFrags());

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
    driver.Quit();
    for (const auto& entry : log.Entries()) {
        // The entity database, the match rules and the damage report their steps at the error level.
        if (entry.text.starts_with("Weapon Enity of id") || entry.text.starts_with("OnStart") || entry.text == "OnEndGame" ||
            entry.text == "Process!")
            continue;
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    }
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
