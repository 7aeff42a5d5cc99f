// A rifle duel in the offline room: when the room is created the edition's dispatcher fills it with
// five rifle bots of team 1, each searching for enemies; the player joins, the rules count the
// start down and the curtain drops once, and the bots hunt the player. The curtain's own rules
// are checked apart, message by message.

#include "tests/action/units/loading/LoadingFixture.h"
#include "tests/support/SourceDir.h"

#include "action/match/contracts/GamePhase.h"
#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/AIBehaviour.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/loading/BotBrainHolder.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "core/types/Page.h"
#include "editions/minor/kestrum/AIDispatcherKestrum.h"
#include "editions/minor/kestrum/AIKestrum.h"
#include "editions/minor/kestrum/Curtain.h"
#include "editions/minor/kestrum/KestrumComponents.h"
#include "editions/minor/kestrum/ProfileKestrum.h"
#include "editions/minor/kestrum/ReferencesContainerKestrum.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Qorv;

namespace {

// The ids matter to the test: a bot's object is named after the rifle it was made for, so its name
// must be one of these two.
const char* const Rifles = R"({"items": [
    {"id": "weapons.long", "type": 201, "template": "Long", "defaultState": true},
    {"id": "weapons.short", "type": 201, "template": "Short"}]})";

// Sets up a whole offline match, short enough to play through in a test. The plain pointers are
// components owned by the world; the player is kept as an engine reference.
class RifleDuel : public QorvLoadingTest::LoadingFixture {
protected:
    // The order follows the dependencies: designer rifles before the player's records, the match
    // objects before the loader, the level before its navigation mesh, and the dispatcher before
    // the connector whose room it fills.
    void SetUp() override {
        KESTRUM::RegisterKestrumComponents();
        std::ifstream file(std::string(Qorv::Testing::SourceDir()) + "/tests/editions/minor/kestrum/Duel.json");
        std::stringstream level;
        level << file.rdbuf();
        // The level is written under the path that the scene loader is given further down.
        Write("Levels/Duel.json", level.str());
        AddUnits({"Soldier"});

        auto* container = Create<KESTRUM::ReferencesContainerKestrum>("Container");
        container->weapons = std::make_shared<ReferenceWeapons>();
        std::optional<Engine::Value> rifles = Engine::Json::Parse(Rifles);
        ASSERT_TRUE(rifles && rifles->AsDict());
        ASSERT_EQ(Engine::ReadFields(*container->weapons, *rifles->AsDict()), 0u);
        profile = Create<KESTRUM::ProfileKestrum>("Profile");
        // The player's records are made from the designer rifles, so the container must already
        // hold them.
        profile->Weapons().Init();

        Create<CollidersContainer>("Colliders");
        master = Create<OfflineMaster>("Master");
        Create<OfflineEventsDispatcher>("Events");
        Create<RespawnController>("Respawns");
        auto* rules = Create<GameRules>("Rules");
        // Five bots are one short of the six players required, so the countdown can begin only
        // once the player joins. Five seconds of waiting leave room to see the curtain still up
        // before the last three.
        rules->teamDeathmatchProcessor.waitTime = 5;
        rules->teamDeathmatchProcessor.gameTime = 60;
        rules->teamDeathmatchProcessor.minPlayers = 6;
        Create<UnitsContainer>("UnitsContainer");
        Create<WaysContainer>("Ways");
        Create<BOTS::ActionsFactory>("ActionsFactory");
        loader = MakeLoader();
        Engine::SceneObject* stage = world.CreateObject("Curtain");
        // The curtain falls 10 units, so from height 5 it must end at -5.
        stage->SetPosition({0.0f, 5.0f, 0.0f});
        curtain = stage->AddComponent<Qorv::Duel::Curtain>();
        Step();

        // The loader needs a current unit before it is sent to battle; the base page gives it one.
        loader->Reaction(Message::SetPage, {Page::Base});
        ASSERT_NE(loader->CurrentUnit(), nullptr);
        ASSERT_FALSE(Engine::SceneLoader::LoadScene(world, "Levels/Duel.json").empty());
        // The mesh is baked from what the world contains at this moment, so the level has to be
        // loaded first, and the navigation system is created once the mesh exists.
        ASSERT_NE(Engine::NavMesh::BakeWorld(world), nullptr);
        Create<NavigationSystemNavMesh>("Navigation");
        loader->Reaction(Message::ToBattle, {});
        loader->Reaction(Message::LevelLoaded, {});
        Step(); // the level's spawn points join the respawn controller
        player.Reset(loader->CurrentUnit());

        // The dispatcher listens to the connector before the connector creates its room.
        dispatcher = Create<KESTRUM::AIDispatcherKestrum>("Dispatcher");
        connector = Create<OfflineConnector>("Connector");
        // Cleared right before the step in which the room is created and filled, so the test can
        // count the bots' messages without those of the setup.
        log.Clear();
        Step();
    }

    KESTRUM::ProfileKestrum* profile = nullptr;
    OfflineMaster* master = nullptr;
    UnitsLoader* loader = nullptr;
    Qorv::Duel::Curtain* curtain = nullptr;
    KESTRUM::AIDispatcherKestrum* dispatcher = nullptr;
    OfflineConnector* connector = nullptr;
    Engine::Ref<Engine::SceneObject> player;
};

// Gives null both for an object without a brain holder and for a brain of another kind, so one
// check in the test covers the two.
BOTS::AIKestrum* BrainOf(Engine::SceneObject* bot) {
    auto* holder = bot->GetComponent<BotBrainHolder>();
    return holder ? dynamic_cast<BOTS::AIKestrum*>(holder->Brain()) : nullptr;
}

// Follows one match from the filled room to the hunt. The first part looks at the bots before the
// player joins, the second samples the curtain once per second, and the last compares the bots'
// distance to the player with the one measured at the join.
TEST_F(RifleDuel, ARoomFillsWithRifleBotsThatHuntThePlayerBehindTheCurtain) {
    // Five bots of team 1, under the ids of the player's rifles, each with one search.
    const std::vector<Engine::SceneObject*> bots = dispatcher->Bots();
    ASSERT_EQ(bots.size(), 5u);
    // Collects the distinct rifle ids. Which rifles the bots get is left open: one id or both may
    // occur, but no other.
    std::set<std::string> names;
    for (Engine::SceneObject* bot : bots) {
        names.insert(bot->Name());
        EXPECT_EQ(bot->GetComponent<OfflineSync>()->Team(), 1);
        BOTS::AIKestrum* brain = BrainOf(bot);
        ASSERT_NE(brain, nullptr) << bot->Name();
        EXPECT_TRUE(brain->Main());
        BOTS::AIBehaviour* calm = brain->GetBehaviour(AIStatus::Calmness);
        ASSERT_NE(calm, nullptr);
        EXPECT_EQ(calm->Count(), 1u) << bot->Name();
        EXPECT_EQ(calm->PriorityAction()->ActionType(), AIAction::Search) << bot->Name();
        EXPECT_EQ(bot->GetComponent<IUnitController>()->AI(), brain);
        EXPECT_NE(bot->GetComponent<ColliderInfo>(), nullptr);
    }
    for (const std::string& name : names) EXPECT_TRUE(name == "weapons.long" || name == "weapons.short") << name;
    // The comparison adds 1 for a matching entry and 0 otherwise. The search action announces
    // itself at error level, so these five entries are expected and not failures.
    size_t searches = 0;
    for (const auto& entry : log.Entries()) searches += entry.level == Engine::LogLevel::Error && entry.text == "Create Search";
    EXPECT_EQ(searches, 5u);
    // A named spawn for a team the room does not have builds nothing.
    EXPECT_EQ(connector->SpawnWithTeam(2, std::string("weapons.long")), nullptr);
    EXPECT_TRUE(log.Contains("no unit spawned for team 2", Engine::LogLevel::Error));

    // The player joins: the rules count 5 s down; the curtain drops once when 3 s are left.
    ASSERT_NE(connector->Join(player.Get(), false), nullptr);
    std::vector<float> heights;
    std::vector<float> distances;
    // The mean distance from the bots to the player. The divisor is the number of bots asserted at
    // the top, so the two must change together.
    auto spread = [&] {
        float sum = 0.0f;
        for (Engine::SceneObject* bot : dispatcher->Bots()) sum += glm::distance(bot->Position(), player->Position());
        return sum / 5.0f;
    };
    // Measured after the join and before the first step, when the bots have not yet moved towards
    // the player.
    const float before = spread();
    // Ten seconds cover the 5 s countdown, the fall and a few seconds of play. The first sample is
    // taken with about 4 s left, above the limit of 3, so the curtain must still hang at 5.
    for (int second = 0; second < 10; ++second) {
        Step(60);
        heights.push_back(curtain->Owner()->Position().y);
    }
    EXPECT_TRUE(curtain->Dropped());
    EXPECT_FLOAT_EQ(heights.front(), 5.0f) << "still up while the start is far";
    EXPECT_NEAR(heights.back(), -5.0f, 0.2f) << "10 units down, one fall only";

    // Every bot hunts the player and has come closer.
    for (Engine::SceneObject* bot : dispatcher->Bots()) EXPECT_EQ(BrainOf(bot)->Prey(), player.Get()) << bot->Name();
    // The mean must shrink by more than 3 units, so small movements on the spot do not pass for a
    // hunt.
    EXPECT_LT(spread(), before - 3.0f);
}

// The curtain alone, told by hand what the master tells it.
class CurtainRules : public QorvTest::CoreFixture {
protected:
    // Starts at height 4, so one full fall ends at -6 and a second one would end at -16.
    void SetUp() override {
        Engine::SceneObject* stage = world.CreateObject("Curtain");
        stage->SetPosition({0.0f, 4.0f, 0.0f});
        curtain = stage->AddComponent<Qorv::Duel::Curtain>();
        Step();
    }
    float Height() const { return curtain->Owner()->Position().y; }

    Qorv::Duel::Curtain* curtain = nullptr;
};

// The phase is sent as an integer. Half a second after it the curtain has not moved, as the fall
// begins with a delay of a second; at three seconds it is down.
TEST_F(CurtainRules, TheWaitingPhasePutsItBackAndTheGameDropsIt) {
    curtain->Reaction(Message::GamePhase, {static_cast<int>(GamePhase::Game)});
    Step(30);
    EXPECT_FLOAT_EQ(Height(), 4.0f) << "the fall waits a second";
    Step(150);
    EXPECT_NEAR(Height(), -6.0f, 0.1f);
    // No step follows before the height is checked, so the curtain must be put back while the
    // message is handled, not by a later animation.
    curtain->Reaction(Message::GamePhase, {static_cast<int>(GamePhase::WaitingForStart)});
    EXPECT_FLOAT_EQ(Height(), 4.0f) << "put back at once";
    EXPECT_FALSE(curtain->Dropped());
    curtain->Reaction(Message::GamePhase, {static_cast<int>(GamePhase::Result)});
    EXPECT_FALSE(curtain->Dropped()) << "other phases do nothing";
}

// The limit is strict and tied to the waiting phase: 3.0 s does not drop the curtain, 2.5 s does,
// and 2.5 s in the game phase does not.
TEST_F(CurtainRules, TheTimerDropsItOnceWhenLessThanThePreDelayIsLeft) {
    struct Case {
        MessageParameters timer;
        bool drops;
        const char* what;
    };
    std::vector<Case> cases;
    cases.push_back({{3.0f, static_cast<int>(GamePhase::WaitingForStart)}, false, "3 s left"});
    cases.push_back({{2.5f, static_cast<int>(GamePhase::Game)}, false, "2.5 s left in another phase"});
    cases.push_back({{2.5f, static_cast<int>(GamePhase::WaitingForStart)}, true, "2.5 s left while waiting"});
    // Here the time is an integer and the phase an enum value, while the cases above send a float
    // and an integer. The curtain must read both forms.
    cases.push_back({{2, GamePhase::WaitingForStart}, true, "the master's form: whole seconds and the phase"});
    for (const Case& c : cases) {
        // Clears the dropped state left by the case before; without it the last case would pass on
        // the result of the third. Since no frame runs in between, the flag must be set as soon as
        // the message arrives.
        curtain->Restore();
        curtain->Reaction(Message::Timer, c.timer);
        EXPECT_EQ(curtain->Dropped(), c.drops) << c.what;
    }

    // Ticks while it falls start no second fall: it ends 10 units down.
    curtain->Restore();
    // The ticks 2, 1 and 0 all lie below the limit, and the game phase afterwards is one more
    // reason to drop. If any of them began another fall, the height would go below -6.
    for (int left = 2; left >= 0; --left) {
        curtain->Reaction(Message::Timer, {static_cast<float>(left), static_cast<int>(GamePhase::WaitingForStart)});
        Step(60);
    }
    curtain->Reaction(Message::GamePhase, {static_cast<int>(GamePhase::Game)});
    Step(120);
    EXPECT_NEAR(Height(), -6.0f, 0.1f);
}

} // namespace
