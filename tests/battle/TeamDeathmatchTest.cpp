// A team deathmatch in the offline room on a level of its own (floor, cover, spawn points by
// team, a baked navigation mesh): the player's unit comes from the unit loader's base screen and
// joins the room, three bots are spawned by the room at their team's points (two against the
// player, one beside it). The rules wait for the four, count 3 s down, play 60 s and enter the
// result; the room is left 3 s later. The player shoots at the rival bots for 30 s and then
// ceases fire; the rival bots hunt it and shoot it down. Every death goes through the room to the
// battle feed and the team scores, the player's kills to the frag ladder and the statistics, and
// the master's result ends the match: the awards pay once.

#include "tests/battle/BattleFixture.h"
#include "tests/action/weapons/WeaponsFixture.h"
#include "tests/battle/HunterBrain.h"

#include "action/match/BattleRankSystem.h"
#include "action/match/Statistics.h"
#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/types/Page.h"
#include "data/profile/Profile.h"
#include "engine/SceneLoader.h"
#include "engine/navigation/NavMesh.h"
#include "flow/game/Awards.h"
#include "flow/game/AwardParameter.h"
#include "flow/game/GameManager.h"

#include <gtest/gtest.h>


using namespace Qorv;
using namespace QorvLoadingTest;

namespace {

class TeamDeathmatchTest : public QorvBattleTest::BattleFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteBattle("TeamDeathmatch"));

        camera = Create<QorvWeaponsTest::RecordingCamera>("Camera");
        Create<CollidersContainer>("Colliders");
        master = Create<OfflineMaster>("Master");
        events = Create<OfflineEventsDispatcher>("Events");
        Create<RespawnController>("Respawns");
        rules = Create<GameRules>("Rules");
        rules->teamDeathmatchProcessor.waitTime = 3;
        rules->teamDeathmatchProcessor.gameTime = 60;
        rules->teamDeathmatchProcessor.minPlayers = 4;
        ladder = Create<BattleRankSystem>("Ladder");
        ladder->levels = {1, 2, 100};
        statistics = Create<Statistics>("Statistics");
        manager = Create<GameManager>("GameManager");
        profile = Create<Profile>("Profile");
        awards = Create<Awards>("Awards");
        awards->awards = {AwardParameter(10, 5, StatisticParameter::Frags)};
        Create<UnitsContainer>("UnitsContainer");
        Create<WaysContainer>("Ways");
        Create<BOTS::ActionsFactory>("ActionsFactory");
        loader = MakeLoader();
        connector = Create<OfflineConnector>("Connector");
        Step();
    }

    // The unit's pistol, fired in the name of the unit's view and team.
    static WeaponBehavior* Arm(Engine::SceneObject* unit, float damage, float rpm) {
        auto* sync = unit->GetComponent<OfflineSync>();
        return sync ? BattleFixture::Arm(unit, damage, rpm, sync->ViewID(), sync->Team()) : nullptr;
    }

    std::vector<std::string> Labels(Message message, int index) const {
        std::vector<std::string> out;
        for (const auto& r : ui->received)
            if (r.message == message) out.push_back(ExtensionMethods::Get<std::string>(r.parameters, index));
        return out;
    }

    QorvWeaponsTest::RecordingCamera* camera = nullptr;
    OfflineMaster* master = nullptr;
    OfflineEventsDispatcher* events = nullptr;
    GameRules* rules = nullptr;
    BattleRankSystem* ladder = nullptr;
    Statistics* statistics = nullptr;
    GameManager* manager = nullptr;
    Profile* profile = nullptr;
    Awards* awards = nullptr;
    UnitsLoader* loader = nullptr;
    OfflineConnector* connector = nullptr;
};

TEST_F(TeamDeathmatchTest, ThePlayerAndBotsPlayFromWaitingToTheResultAndTheKillsAreCountedAndPaidOnce) {
    loader->Reaction(Message::SetPage, {Page::Base});
    ASSERT_NE(loader->CurrentUnit(), nullptr);
    ASSERT_FALSE(Engine::SceneLoader::LoadScene(world, "Levels/TeamDeathmatch.json").empty());
    ASSERT_NE(Engine::NavMesh::BakeWorld(world), nullptr);
    Create<NavigationSystemNavMesh>("Navigation");
    loader->Reaction(Message::ToBattle, {});
    loader->Reaction(Message::LevelLoaded, {});
    ExtensionsBase::Reaction(StaticType::Ways, Message::LevelLoaded, {});
    Step(); // the level's spawn points join the respawn controller
    const Engine::Ref<Engine::SceneObject> player(loader->CurrentUnit());
    ASSERT_NE(connector->Join(player.Get(), false), nullptr);

    // The rival bots hunt the player; the one of the player's team walks its way.
    std::vector<Engine::Ref<QorvBattleTest::HunterBrain>> brains;
    BotBrains::SetMaker([&](Engine::SceneObject& unit) {
        const bool rival = unit.GetComponent<OfflineSync>()->Team() != 0;
        auto brain = std::make_unique<QorvBattleTest::HunterBrain>(&unit, rival ? player.Get() : nullptr);
        brains.emplace_back(brain.get());
        return brain;
    });
    std::vector<Engine::Ref<Engine::SceneObject>> bots;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* bot = connector->SpawnWithTeam(true, 0);
        ASSERT_NE(bot, nullptr);
        // The bots' pistols: 15 a shot, one shot a second.
        ASSERT_NE(Arm(bot, 15.0f, 60.0f), nullptr);
        loader->SetAI(bot);
        bots.emplace_back(bot);
    }
    const std::vector<int> teams{1, 0, 1};
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i]->GetComponent<OfflineSync>()->Team(), teams[i]);
        EXPECT_GT(bots[i]->Position().z * (teams[i] ? 1.0f : -1.0f), 5.0f); // on its side's points
    }
    EXPECT_EQ(connector->PlayersCount(), 4);
    EXPECT_EQ(dynamic_cast<GameRulesBase*>(rules->Processor())->Phase(), GamePhase::WaitingForStart);

    // The player's pistol: 25 a shot, two shots a second.
    const Engine::Ref<WeaponBehavior> gun(Arm(player.Get(), 25.0f, 120.0f));
    ASSERT_NE(gun.Get(), nullptr);
    QorvTest::BusWatcher paid;
    awards->AddSubscriber(&paid);
    const int32_t experience = profile->Expa();

    const auto frameAt = [](double seconds) { return static_cast<int>(seconds / FrameTime); };
    for (int frame = 0; frame < frameAt(68.0); ++frame) {
        if (frame == frameAt(8.0)) player->SetPosition({0.0f, 0.0f, -2.0f});
        Engine::SceneObject* target = nullptr;
        for (size_t i = 0; i < bots.size(); ++i)
            if (teams[i] == 1 && Alive(bots[i].Get())) {
                target = bots[i].Get();
                break;
            }
        if (target && frame >= frameAt(4.0) && frame < frameAt(34.0)) {
            camera->point = target->Position() + glm::vec3(0.0f, 0.9f, 0.0f);
            gun->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
        }
        Step();
    }

    // The phases ran from waiting to the result, and the room was left.
    EXPECT_EQ(Labels(Message::Annoncement, 0), (std::vector<std::string>{"label_WaitingForStart", "label_Game", "label_Result"}));
    EXPECT_FALSE(connector->IsMaster());
    // Kills on both sides reached the feed and the team scores.
    const std::map<int, TeamNet>& scores = rules->Teams();
    ASSERT_EQ(scores.size(), 2u);
    const int playerKills = scores.at(0).Score;
    const int botKills = scores.at(1).Score;
    EXPECT_GE(playerKills, 2);
    EXPECT_GE(botKills, 1);
    std::vector<std::string> labels = Labels(Message::BattleMessageRequest, 2);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "label_kill"), playerKills + botKills);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "label_connected"), 4);
    // The player's kills are its frags on the ladder.
    EXPECT_EQ(ladder->CurrentFrags(), playerKills);
    EXPECT_GE(ladder->CurrentLevel(), 2);
    // The master's result ended the match once; the awards paid for the frags once.
    ASSERT_EQ(paid.Count(Message::Result), 1u);
    EXPECT_EQ(ExtensionMethods::Get<BattleResult>(paid.received[0].parameters, 0),
              playerKills > botKills   ? BattleResult::Victory
              : playerKills < botKills ? BattleResult::Defeat
                                       : BattleResult::Draw);
    EXPECT_EQ(profile->Expa(), experience + 10 * playerKills);
    awards->RemoveSubscriber(&paid);
}

} // namespace
