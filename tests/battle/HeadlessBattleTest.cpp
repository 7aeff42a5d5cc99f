// A battle of 120 s of game time on a level of its own, with a baked navigation mesh: the
// player's unit comes from the unit loader's base screen into the level's start point; three bots
// are built by the same loader at the bots' spawn points, with brains of the action core that
// patrol the level's way. For 20 s nobody fires and the bots walk their way; then the player
// shoots them down one after another from afar, and they die and come back at their spawn point.
// At 40 s the player advances into the field: the bots turn on it, run after it, stop within
// their attack distance and fire. The player ceases fire at 75 s; the bots shoot it down and it
// comes back at its start point. At the end the match's table is posted, and the awards service
// pays experience and credits for the frags and the time, once.

#include "tests/action/units/NetworkDoubles.h"
#include "tests/battle/BattleFixture.h"
#include "tests/action/weapons/WeaponsFixture.h"
#include "tests/battle/HunterBrain.h"

#include "action/match/Statistics.h"
#include "action/match/room/OfflineMaster.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/utilities/ObjectUtilities.h"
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

class HeadlessBattleTest : public QorvBattleTest::BattleFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteBattle("LoadingBattle"));

        camera = Create<QorvWeaponsTest::RecordingCamera>("Camera");
        Create<CollidersContainer>("Colliders");
        master = Create<OfflineMaster>("Master");
        spawns = Create<QorvWeaponsTest::TestSpawns>("Spawns");
        statistics = Create<Statistics>("Statistics");
        manager = Create<GameManager>("GameManager");
        profile = Create<Profile>("Profile");
        awards = Create<Awards>("Awards");
        awards->awards = {AwardParameter(10, 5, StatisticParameter::Frags), AwardParameter(1, 0, StatisticParameter::Time)};
        Create<UnitsContainer>("UnitsContainer");
        Create<WaysContainer>("Ways");
        Create<BOTS::ActionsFactory>("ActionsFactory");
        loader = MakeLoader();
        Step();
    }

    // A network view saying the unit is this device's to run (the host runs its bots).
    INetPlayer* Local(Engine::SceneObject* unit, int viewId, int team, bool mine) {
        auto* sync = unit->AddComponent<QorvActionTest::RecordingSync>();
        sync->isLocal = true;
        sync->isMine = mine;
        sync->viewId = viewId;
        sync->team = team;
        auto* identity = unit->GetComponent<SimpleNetPlayer>();
        master->AddPlayer(identity);
        return identity;
    }


    QorvWeaponsTest::RecordingCamera* camera = nullptr;
    OfflineMaster* master = nullptr;
    QorvWeaponsTest::TestSpawns* spawns = nullptr;
    Statistics* statistics = nullptr;
    GameManager* manager = nullptr;
    Profile* profile = nullptr;
    Awards* awards = nullptr;
    UnitsLoader* loader = nullptr;
};

TEST_F(HeadlessBattleTest, BotsPatrolChaseAndFireUnitsDieAndRespawnAndTheResultPaysOnce) {
    // The base screen, then the battle.
    loader->Reaction(Message::SetPage, {Page::Base});
    ASSERT_NE(loader->CurrentUnit(), nullptr);
    ASSERT_FALSE(Engine::SceneLoader::LoadScene(world, "Levels/LoadingBattle.json").empty());
    ASSERT_NE(Engine::NavMesh::BakeWorld(world), nullptr);
    auto* navigation = Create<NavigationSystemNavMesh>("Navigation");
    QorvTest::BusWatcher chase;
    ExtensionsBase::AddSubscriber(StaticType::UnitsContainer, &chase);
    loader->Reaction(Message::ToBattle, {});
    loader->Reaction(Message::LevelLoaded, {});
    ExtensionsBase::Reaction(StaticType::Ways, Message::LevelLoaded, {});
    // Held by handle: the test reads the units again after every frame.
    const Engine::Ref<Engine::SceneObject> player(loader->CurrentUnit());
    Engine::SceneObject* start = world.FindByName("_StartPoints")->Child(0)->Child(0);
    EXPECT_FLOAT_EQ(player->Position().z, start->Position().z);
    // The start point stands on the baked ground.
    EXPECT_LT(glm::distance(navigation->GetPoint(start->Position()), start->Position()), 0.5f);
    Local(player.Get(), 1, 0, true);
    spawns->points[0].Reset(start);
    spawns->points[1].Reset(world.FindByName("Spawn_2"));
    // The game manager drives the player's unit.
    ASSERT_NE(manager->Current(), nullptr);
    EXPECT_EQ(manager->Current()->Transform(), player.Get());

    // Three bots at the bots' spawn points, hunting the player.
    const Engine::Ref<Engine::SceneObject> prey = player;
    std::vector<Engine::Ref<QorvBattleTest::HunterBrain>> brains;
    BotBrains::SetMaker([&](Engine::SceneObject& unit) {
        auto brain = std::make_unique<QorvBattleTest::HunterBrain>(&unit, prey.Get());
        brains.emplace_back(brain.get());
        return brain;
    });
    std::vector<Engine::Ref<Engine::SceneObject>> bots;
    // The match service counts the player's frags (this program has none).
    QorvTest::BusWatcher fallen;
    fallen.onReaction = [](Message message, const MessageParameters& parameters) {
        if (message == Message::Destroy && ExtensionMethods::Get<int>(parameters, 2) == 1)
            ExtensionsBase::Reaction(StaticType::Statistics, Message::StatisticUpdate, {StatisticParameter::Frags, 1.0f, true});
    };
    for (Engine::SceneObject* point : world.FindByName("BotSpawns")->Children()) {
        Engine::SceneObject* bot = loader->InstantiateUnit(0, nullptr, false);
        ASSERT_NE(bot, nullptr);
        bot->SetName("Bot_" + std::to_string(bots.size() + 1));
        bot->SetPosition(point->Position());
        loader->PrepareUnitModelToControl(bot);
        const int viewId = 10 + static_cast<int>(bots.size());
        // The bots' pistols: 15 a shot, one shot a second.
        ASSERT_NE(Arm(bot, 15.0f, 60.0f, viewId, 1), nullptr);
        loader->SetAI(bot);
        Local(bot, viewId, 1, false);
        bot->GetComponent<HitPointsSystem>()->AddSubscriber(&fallen);
        bots.emplace_back(bot);
    }
    ASSERT_EQ(brains.size(), 3u);
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i]->GetComponent<SimpleController>()->AI(), brains[i].Get());
        // The loader sent each bot on the level's way: a patrol is filed.
        ASSERT_NE(brains[i]->GetBehaviour(AIStatus::Calmness), nullptr);
    }
    Step();
    EXPECT_EQ(chase.Count(Message::ZindleChase), 1u);

    // The player's pistol: 25 a shot, two shots a second.
    const Engine::Ref<WeaponBehavior> gun(Arm(player.Get(), 25.0f, 120.0f, 1, 0));
    ASSERT_NE(gun.Get(), nullptr);
    QorvTest::BusWatcher playerFell;
    player->GetComponent<HitPointsSystem>()->AddSubscriber(&playerFell);

    std::vector<glm::vec3> waypoints;
    for (Engine::SceneObject* waypoint : world.FindByName("Way_1")->Children()) waypoints.push_back(waypoint->Position());
    std::vector<bool> reachedWaypoint(bots.size(), false);
    float lowestPlayerHp = 100.0f;
    float nearestApproach = 1e9f;

    // 120 s: nobody fires for 20 s; then the player aims at the first bot standing and keeps the
    // trigger pressed until it ceases fire at 75 s; at 40 s it advances into the field.
    const auto frameAt = [](double seconds) { return static_cast<int>(seconds / FrameTime); };
    const int frames = frameAt(120.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == frameAt(40.0)) player->SetPosition({0.0f, 0.0f, -2.0f});
        Engine::SceneObject* target = nullptr;
        for (const Engine::Ref<Engine::SceneObject>& bot : bots)
            if (bot->Layer() == Layer("Unit_Enemy") && Alive(bot.Get())) {
                target = bot.Get();
                break;
            }
        if (target && frame >= frameAt(20.0) && frame < frameAt(75.0)) {
            camera->point = target->Position() + glm::vec3(0.0f, 0.9f, 0.0f);
            gun->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
        }
        Step();
        for (size_t i = 0; i < bots.size(); ++i) {
            if (frame < frameAt(20.0))
                for (const glm::vec3& waypoint : waypoints)
                    if (BOTS::AI::GetSqrMagniture(bots[i]->Position() - waypoint) < 0.5f * 0.5f) reachedWaypoint[i] = true;
            if (frame >= frameAt(40.0) && Alive(bots[i].Get()) && Alive(player.Get()))
                nearestApproach = std::min(nearestApproach, std::sqrt(BOTS::AI::GetSqrMagniture(bots[i]->Position() - player->Position())));
        }
        lowestPlayerHp = std::min(lowestPlayerHp, player->GetComponent<HitPointsSystem>()->HitPoints()->current);
    }

    // Patrol: in the first 20 s every bot walked to a waypoint of its way.
    for (size_t i = 0; i < bots.size(); ++i) EXPECT_TRUE(reachedWaypoint[i]) << bots[i]->Name();
    // Chase: the bots ran after the advanced player and came within their attack distance, then
    // fired, and the player was hit.
    int chases = 0;
    int triggers = 0;
    for (const Engine::Ref<QorvBattleTest::HunterBrain>& brain : brains) {
        chases += brain->chases;
        triggers += brain->triggers;
    }
    EXPECT_GE(chases, 3);
    EXPECT_GT(triggers, 0);
    EXPECT_LT(nearestApproach, BOTS::AI::DefaultAttackDistance + 1.0f);
    EXPECT_LT(lowestPlayerHp, 100.0f);
    // The player ceased fire at 75 s: the bots shot it down, and it came back.
    EXPECT_GE(playerFell.Count(Message::Destroy), 1u);
    EXPECT_GE(playerFell.Count(Message::Respawn), 1u);

    // Bots fell and came back, on their own layer; each stands at the end.
    EXPECT_GE(fallen.Count(Message::Destroy), 6u);
    EXPECT_GE(fallen.Count(Message::Respawn), 5u);
    for (size_t i = 0; i < bots.size(); ++i) {
        SCOPED_TRACE(bots[i]->Name());
        EXPECT_TRUE(Alive(bots[i].Get()));
        EXPECT_TRUE(WholeTreeOn(bots[i].Get(), Layer("Unit_Enemy")));
    }
    const float frags = statistics->Value(StatisticParameter::Frags);
    EXPECT_FLOAT_EQ(frags, static_cast<float>(fallen.Count(Message::Destroy)));

    // The end of the match posts the table once, and the awards pay for it once.
    const int32_t experience = profile->Expa();
    const int32_t credits = profile->Credits();
    QorvTest::BusWatcher results;
    awards->AddSubscriber(&results);
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Time, 120.0f, false});
    statistics->End(BattleResult::Victory);
    ASSERT_EQ(results.Count(Message::Result), 1u);
    const auto table = ExtensionMethods::Get<std::vector<StatisticItem>>(results.received[0].parameters, 0);
    ASSERT_GE(table.size(), 2u);
    const int32_t paidExperience = static_cast<int32_t>(frags) * 10 + 120;
    const int32_t paidCredits = static_cast<int32_t>(frags) * 5;
    EXPECT_EQ(table[table.size() - 2], StatisticItem(StatisticParameter::Experience, static_cast<float>(paidExperience)));
    EXPECT_EQ(table.back(), StatisticItem(StatisticParameter::Credits, static_cast<float>(paidCredits)));
    EXPECT_EQ(profile->Expa(), experience + paidExperience);
    EXPECT_EQ(profile->Credits(), credits + paidCredits);
    // The result screen asks again: nothing more is paid.
    statistics->End(BattleResult::Victory);
    EXPECT_EQ(profile->Expa(), experience + paidExperience);
    EXPECT_EQ(profile->Credits(), credits + paidCredits);

    awards->RemoveSubscriber(&results);
    ExtensionsBase::RemoveSubscriber(StaticType::UnitsContainer, &chase);
    player->GetComponent<HitPointsSystem>()->RemoveSubscriber(&playerFell);
    for (const Engine::Ref<Engine::SceneObject>& bot : bots) bot->GetComponent<HitPointsSystem>()->RemoveSubscriber(&fallen);
}

} // namespace
