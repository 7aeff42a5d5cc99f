// A battle of 120 s of game time on a level of its own: the player's unit comes from the unit
// loader's base screen into the level's start point, bots are built by the same loader at the
// bots' spawn points, the player shoots the bots down one after another, they die and come back
// at their spawn points, and the match's statistics are posted once at the end.

#include "tests/action/units/NetworkDoubles.h"
#include "tests/action/units/loading/LoadingFixture.h"
#include "tests/action/weapons/WeaponsFixture.h"

#include "action/match/Statistics.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/navigation/NavigationSystem.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/ObjectUtilities.h"
#include "core/Page.h"
#include "engine/SceneLoader.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Qorv;
using namespace QorvLoadingTest;

namespace {

class HeadlessBattleTest : public LoadingFixture {
protected:
    void SetUp() override {
        std::ifstream file(std::string(QORV_SOURCE_DIR) + "/tests/battle/LoadingBattle.json");
        std::stringstream text;
        text << file.rdbuf();
        ASSERT_FALSE(text.str().empty());
        Write("Levels/LoadingBattle.json", text.str());
        Write("Weapons/Weapon_DesertEagle_Name.json",
              R"({"name": "Weapon_DesertEagle_Name", "object": {"name": "Weapon_DesertEagle_Name",
                  "components": [{"type": "WeaponInitializer"}],
                  "children": [{"name": "use_point", "position": [0.0, 0.0, 0.6]}]}})");
        bundles->weapons = {ObjectTemplate::Load("Weapons/Weapon_DesertEagle_Name")};
        weapons->Load();
        Write("Units/Soldier.json", R"({"name": "Soldier", "object": {"name": "Soldier", "children": [
            {"name": "Root", "children": [{"name": "Head", "position": [0.0, 1.7, 0.0]}]},
            {"name": "WeaponContainer", "position": [0.3, 1.3, 0.5]}]}})");
        bundles->units = {ObjectTemplate::Load("Units/Soldier")};

        camera = Create<QorvWeaponsTest::RecordingCamera>("Camera");
        Create<CollidersContainer>("Colliders");
        master = Create<QorvActionTest::RecordingMaster>("Master");
        spawns = Create<QorvWeaponsTest::TestSpawns>("Spawns");
        statistics = Create<Statistics>("Statistics");
        Create<UnitsContainer>("UnitsContainer");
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
        master->players[viewId] = identity;
        return identity;
    }

    QorvWeaponsTest::RecordingCamera* camera = nullptr;
    QorvActionTest::RecordingMaster* master = nullptr;
    QorvWeaponsTest::TestSpawns* spawns = nullptr;
    Statistics* statistics = nullptr;
    UnitsLoader* loader = nullptr;
};

TEST_F(HeadlessBattleTest, PlayerAndBotsLoadFightDieRespawnAndTheMatchIsPostedOnce) {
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
    Engine::SceneObject* player = loader->CurrentUnit();
    Engine::SceneObject* start = world.FindByName("_StartPoints")->Child(0)->Child(0);
    EXPECT_FLOAT_EQ(player->Position().z, start->Position().z);
    // The start point stands on the baked ground.
    EXPECT_LT(glm::distance(navigation->GetPoint(start->Position()), start->Position()), 0.5f);
    Local(player, 1, 0, true);
    spawns->points[0].Reset(start);
    spawns->points[1].Reset(world.FindByName("Spawn_2"));

    // Three bots at the bots' spawn points.
    std::vector<Engine::SceneObject*> bots;
    std::vector<Engine::SceneObject*> points;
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
        bot->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
        loader->PrepareUnitModelToControl(bot);
        loader->SetAI(bot);
        Local(bot, 10 + static_cast<int>(bots.size()), 1, false);
        bot->GetComponent<HitPointsSystem>()->AddSubscriber(&fallen);
        bots.push_back(bot);
        points.push_back(point);
    }
    EXPECT_EQ(brainsMade, 3);
    Step();
    EXPECT_EQ(chase.Count(Message::ZindleChase), 1u);

    // The player's pistol: 25 a shot, two shots a second.
    auto* switcher = player->GetComponent<WeaponSwitcher>();
    ASSERT_EQ(switcher->Weapons().size(), 1u);
    Engine::SceneObject* pistol = switcher->Weapons()[0].Get();
    ISettingsContainer* pistolSettings = SettingsContainer::Of(pistol);
    pistolSettings->SetSettings(QorvWeaponsTest::MakeSettings({{SettingName::Damage, 25.0f, 25.0f, 25.0f},
                                                               {SettingName::RPM, 0.0f, 120.0f, 120.0f},
                                                               {SettingName::Cage, 0.0f, 1000.0f, 1000.0f},
                                                               {SettingName::Scope, 0.0f, 60.0f, 60.0f}})
                                      .get());
    pistol->GetComponent<WeaponInitializer>()->Init(WeaponType::Ray, HitType::Bullet);
    auto* gun = pistol->GetComponent<WeaponBehavior>();
    ASSERT_NE(gun, nullptr);
    gun->SetPerformerId(1);
    gun->SetTeam(0);

    // 120 s: the player aims at the first bot standing and keeps the trigger pressed, until a
    // cease-fire in the last 10 s.
    const int frames = static_cast<int>(120.0 / FrameTime);
    const int ceaseFire = static_cast<int>(110.0 / FrameTime);
    for (int frame = 0; frame < frames; ++frame) {
        Engine::SceneObject* target = nullptr;
        for (Engine::SceneObject* bot : bots)
            if (bot->Layer() == Layer("Unit_Enemy") && !bot->GetComponent<HitPointsSystem>()->HitPoints()->Minimum()) {
                target = bot;
                break;
            }
        if (target && frame < ceaseFire) {
            camera->point = target->Position() + glm::vec3(0.0f, 0.9f, 0.0f);
            gun->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
        }
        Step();
    }

    // Bots fell and came back, each at its team's point, with full hit points.
    EXPECT_GE(fallen.Count(Message::Destroy), 6u);
    EXPECT_GE(fallen.Count(Message::Respawn), 5u);
    for (size_t i = 0; i < bots.size(); ++i) {
        SCOPED_TRACE(bots[i]->Name());
        EXPECT_FLOAT_EQ(bots[i]->GetComponent<HitPointsSystem>()->HitPoints()->current, 100.0f);
        EXPECT_TRUE(WholeTreeOn(bots[i], Layer("Unit_Enemy")));
        EXPECT_LT(glm::distance(bots[i]->Position(), world.FindByName("Spawn_2")->Position()), 1.5f);
    }
    EXPECT_FLOAT_EQ(player->GetComponent<HitPointsSystem>()->HitPoints()->current, 100.0f);
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Frags), static_cast<float>(fallen.Count(Message::Destroy)));

    // The end of the match posts the table once.
    QorvTest::BusWatcher results;
    statistics->AddSubscriber(&results);
    statistics->Reaction(Message::StatisticUpdate, {StatisticParameter::Time, 120.0f, false});
    statistics->End(BattleResult::Victory);
    ASSERT_EQ(results.Count(Message::Result), 1u);
    const auto table = ExtensionMethods::Get<std::vector<StatisticItem>>(results.received[0].parameters, 0);
    EXPECT_FALSE(table.empty());
    statistics->RemoveSubscriber(&results);
    ExtensionsBase::RemoveSubscriber(StaticType::UnitsContainer, &chase);
    for (Engine::SceneObject* bot : bots) bot->GetComponent<HitPointsSystem>()->RemoveSubscriber(&fallen);
}

} // namespace
