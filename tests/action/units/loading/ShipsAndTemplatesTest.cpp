/*
 * Checks how unit templates become playable ships, tanks, soldiers and cars, and how units come
 * back after death. The ship tests go through a loader: templates are put in the bundle service,
 * the loader gets the base page, and from there ships are cycled or sent to battle. The
 * initializer tests leave the loader out and call Init on objects built by hand, so the result
 * depends only on the unit's type, settings and existing parts. The respawner test drives a single
 * unit with one bus message. The brain count kept by the fixture shows which units were treated as
 * bots.
 */
#include "tests/action/units/loading/LoadingFixture.h"
#include "tests/action/units/NetworkDoubles.h"
#include "tests/action/weapons/WeaponsFixture.h"

#include "action/units/SimpleNetPlayer.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/NetEvent.h"
#include "action/units/animator/AnimatorSystem.h"
#include "action/units/animator/AnimatorSystemSimple.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/ShipController.h"
#include "action/units/controllers/TopDownCar.h"
#include "action/units/loading/ShipsLoader.h"
#include "action/units/loading/UnitInitializer.h"
#include "action/units/loading/UnitRespawner.h"
#include "action/units/contracts/IRespawnReset.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "core/types/Page.h"
#include "data/profile/SaveParameterExtensions.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

using namespace Qorv;
using namespace QorvLoadingTest;

namespace {

class ShipsLoaderTest : public LoadingFixture {
protected:
    // Returns a loader that already shows Ship_A at index 0. The templates must be in the bundle
    // service before the base page message, because that message makes the loader load them.
    ShipsLoader* Loaded() {
        AddUnits({"Ship_A", "Ship_B", "Ship_C"});
        auto* loader = Create<ShipsLoader>("ShipsLoader");
        loader->assetBundleType = AssetBundleType::Units;
        loader->unitPointBase.Reset(world.CreateObject("BasePoint"));
        Step();
        loader->Reaction(Message::SetPage, {Page::Base});
        return loader;
    }
};

TEST_F(ShipsLoaderTest, NextWrapsAtBothEnds) {
    ShipsLoader* loader = Loaded();
    ASSERT_EQ(loader->CurrentIndex(), 0);
    // With three ships the first row steps from 0 to -1, which wraps to 2, and the next one from 2
    // to 3, which wraps to 0. The rest walk through every ship and wrap once more.
    struct Step {
        int direction;
        int index;
        const char* shown;
    } steps[] = {{-1, 2, "Ship_C"}, {1, 0, "Ship_A"}, {1, 1, "Ship_B"}, {1, 2, "Ship_C"}, {1, 0, "Ship_A"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        loader->Reaction(Message::NextUnit, {step.direction});
        // The local struct named Step hides the fixture's Step(), so the world is stepped
        // directly. The frame also lets the replaced ship go before the children of the base point
        // are counted.
        world.Step(FrameTime);
        EXPECT_EQ(loader->CurrentIndex(), step.index);
        EXPECT_EQ(loader->CurrentUnit()->Name(), step.shown);
        // The default of -1 is no valid index, so a choice that was never stored cannot pass as
        // ship 0.
        EXPECT_EQ(ExtensionMethods::Get(SaveKey::Unit, -1), step.index);
        // The ship shown before is gone: one ship on the base point.
        EXPECT_EQ(loader->unitPointBase->ChildCount(), 1u);
    }
}

TEST_F(ShipsLoaderTest, TheLocalShipAndABotShipAreEquippedApart) {
    ShipsLoader* loader = Loaded();
    // The start point has to exist before the battle message, which sends the ship there.
    MakeStartPoint(glm::vec3(0.0f, 0.0f, 20.0f));
    QorvTest::BusWatcher watcher;
    loader->AddSubscriber(&watcher);
    loader->Reaction(Message::ToBattle, {});
    Engine::SceneObject* ship = loader->CurrentUnit();
    Step();
    EXPECT_EQ(watcher.Count(Message::UnitInstantiated), 1u);
    // The watcher is a local and the loader lives on in the world, so the subscription is ended by
    // hand.
    loader->RemoveSubscriber(&watcher);

    EXPECT_TRUE(ship->GetComponent<ShipController>()->IsMine());
    EXPECT_EQ(ship->GetComponent<ShipController>()->Team(), 0);
    EXPECT_TRUE(ship->SurvivesSceneLoad());
    // The layer must reach every descendant, not just the root.
    EXPECT_TRUE(WholeTreeOn(ship, Layer("Player")));
    EXPECT_EQ(ship->GetComponent<BuffInteractor>()->Type(), BuffInteractorType::Unit);
    auto* body = ship->GetComponent<Engine::Rigidbody>();
    EXPECT_EQ(body->Interpolation(), Engine::RigidbodyInterpolation::Interpolate);
    EXPECT_FLOAT_EQ(ship->GetComponent<Engine::SphereCollider>()->Radius(), 1.9f);
    ISettingsContainer* settings = ship->GetComponent<ISettingsContainer>();
    EXPECT_FLOAT_EQ(settings->GetSetting(SettingName::Accelerate)->max, 3000.0f);
    EXPECT_FLOAT_EQ(settings->GetSetting(SettingName::Speed)->current, 10.0f);
    // The player's own ship gets no brain, so the count of 1 further down comes from the bot
    // alone.
    EXPECT_EQ(brainsMade, 0);

    // Instantiating only makes the object; PrepareModelToSpawn then equips it. The false marks it
    // as not the player's, which leads to team 1, the enemy layer and a brain.
    Engine::SceneObject* other = loader->InstantiateUnit(1, nullptr, false);
    loader->PrepareModelToSpawn(other);
    EXPECT_FALSE(other->GetComponent<ShipController>()->IsMine());
    EXPECT_EQ(other->GetComponent<ShipController>()->Team(), 1);
    EXPECT_TRUE(WholeTreeOn(other, Layer("Unit_Enemy")));
    EXPECT_EQ(brainsMade, 1);
    EXPECT_NE(other->GetComponent<ShipController>()->AI(), nullptr);
    // The ships loader gives null for this call, so its units come from InstantiateUnit.
    EXPECT_EQ(loader->Create(0, true, nullptr), nullptr);
}

// Single play: the loaders' units have no network view, and are this device's own. They die,
// are reported, and come back at their team's respawn point (they used to stay dead for good).
TEST_F(ShipsLoaderTest, LoadedShipsOfSinglePlayDieReportItAndRespawnAtTheirTeamsPoint) {
    ShipsLoader* loader = Loaded();
    MakeStartPoint(glm::vec3(0.0f, 0.0f, 20.0f));
    auto* spawns = Create<QorvWeaponsTest::TestSpawns>("Spawns");
    auto* events = Create<QorvActionTest::RecordingNetEventsDispatcher>("NetEvents");
    // Team 0 gets its point at x = 50 and team 1 at x = 100, so a unit that came back at the wrong
    // team's point would show in its x.
    for (int team : {0, 1}) {
        Engine::SceneObject* point = world.CreateObject("Spawn" + std::to_string(team));
        point->SetPosition(glm::vec3(50.0f * static_cast<float>(team + 1), 0.0f, 0.0f));
        spawns->points[team].Reset(point);
    }
    loader->Reaction(Message::ToBattle, {});
    Engine::SceneObject* own = loader->CurrentUnit();
    Engine::SceneObject* bot = loader->InstantiateUnit(1, nullptr, false);
    loader->PrepareModelToSpawn(bot);
    Step();
    QorvTest::BusWatcher heard;
    for (Engine::SceneObject* unit : {own, bot}) {
        INetPlayer* identity = unit->GetComponent<INetPlayer>();
        ASSERT_NE(identity, nullptr);
        // Both units must count as local, the bot included, although its controller says it is not
        // the player's.
        EXPECT_TRUE(identity->IsLocal()) << unit->Name();
        auto* hp = unit->GetComponent<HitPointsSystem>();
        hp->AddSubscriber(&heard);
        // A hit of 100 takes all the hit points of a ship, so one call is enough to kill it.
        EXPECT_TRUE(hp->Damage(0, 1, 100.0f)) << unit->Name();
    }
    EXPECT_EQ(own->GetComponent<INetPlayer>()->TeamID(), 0);
    EXPECT_EQ(bot->GetComponent<INetPlayer>()->TeamID(), 1);
    size_t deaths = 0;
    // Other events may be raised as well, so only the deaths are counted.
    for (const auto& r : events->raised) deaths += r.event == NetEvent::PlayerDead ? 1 : 0;
    EXPECT_EQ(deaths, 2u) << "each death is reported";
    // This makes 430 frames, enough for the respawn wait of both units to run out.
    for (int i = 0; i < 60 * 7 + 10; ++i) Step();
    EXPECT_EQ(heard.Count(Message::Respawn), 2u);
    // At the point of the team (falling since: the test level has no ground).
    EXPECT_EQ(glm::vec2(own->Position().x, own->Position().z), glm::vec2(50.0f, 0.0f));
    EXPECT_EQ(glm::vec2(bot->Position().x, bot->Position().z), glm::vec2(100.0f, 0.0f));
    // Coming back also refills the hit points, so the unit does not return at zero.
    EXPECT_FLOAT_EQ(bot->GetComponent<HitPointsSystem>()->HitPoints()->current, 100.0f);
    // The layers must be the same as before the death, as they tell the player's ship from an
    // enemy.
    EXPECT_TRUE(WholeTreeOn(own, Layer("Player")));
    EXPECT_TRUE(WholeTreeOn(bot, Layer("Unit_Enemy")));
}

class UnitInitializerTest : public LoadingFixture {
protected:
    // Stops short of calling Init, so a test can still set flags or add parts that Init has to
    // find.
    UnitInitializer* Template(ControllerType type, std::initializer_list<std::pair<SettingName, Clamper>> settings = {}) {
        Engine::SceneObject* unit = world.CreateObject("Tank");
        auto* holder = unit->AddComponent<SettingsContainer>();
        for (const auto& [name, value] : settings) holder->GetSettings()->Set(name, std::make_shared<Clamper>(value));
        auto* initializer = unit->AddComponent<UnitInitializer>();
        initializer->type = type;
        return initializer;
    }
    // Returns a copy, so later changes to the setting do not show in it. The unit needs a settings
    // container, because the result of the lookup is dereferenced unchecked.
    static Clamper Of(const UnitInitializer* initializer, SettingName name) {
        return *initializer->Owner()->GetComponent<ISettingsContainer>()->GetSetting(name);
    }
};

TEST_F(UnitInitializerTest, HitPointsAndSpeedsAreFilledWhereTheTemplateLeftThemEmpty) {
    // A tank's gaps are filled with 100 hit points, speed 20 and turning speed 60, and values it
    // brings are kept. A soldier keeps its 50 hit points, but its speed of 8 is replaced by 250. A
    // car gets the default hit points and keeps its speed of 3. A turning speed expected as 0 is
    // one that Init leaves unfilled.
    struct Case {
        const char* what;
        ControllerType type;
        std::vector<std::pair<SettingName, Clamper>> given;
        float hpMax, speedMax, angularMax;
    } cases[] = {
        {"tank without settings", ControllerType::Tank, {}, 100.0f, 20.0f, 60.0f},
        {"tank with its own", ControllerType::Tank,
         {{SettingName::HP, Clamper(0.0f, 50.0f, 50.0f)}, {SettingName::Speed, Clamper(0.0f, 8.0f, 8.0f)},
          {SettingName::AngularSpeed, Clamper(0.0f, 30.0f, 30.0f)}},
         50.0f, 8.0f, 30.0f},
        {"soldier always runs at 250", ControllerType::Human,
         {{SettingName::HP, Clamper(0.0f, 50.0f, 50.0f)}, {SettingName::Speed, Clamper(0.0f, 8.0f, 8.0f)}},
         50.0f, 250.0f, 0.0f},
        {"car", ControllerType::Car, {{SettingName::Speed, Clamper(0.0f, 3.0f, 3.0f)}}, 100.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::SceneObject* unit = world.CreateObject("Unit");
        auto* holder = unit->AddComponent<SettingsContainer>();
        // Each setting gets its own copy of the clamper, so a change made by Init cannot reach the
        // table. The unit is built here and not by Template(), which takes an initializer list and
        // cannot be given this vector.
        for (const auto& [name, value] : c.given) holder->GetSettings()->Set(name, std::make_shared<Clamper>(value));
        auto* initializer = unit->AddComponent<UnitInitializer>();
        initializer->type = c.type;
        initializer->Init();
        EXPECT_FLOAT_EQ(Of(initializer, SettingName::HP).max, c.hpMax);
        EXPECT_FLOAT_EQ(Of(initializer, SettingName::Speed).max, c.speedMax);
        EXPECT_FLOAT_EQ(Of(initializer, SettingName::AngularSpeed).max, c.angularMax);
        EXPECT_NE(unit->GetComponent<HitPointsSystem>(), nullptr);
        // Despite its name this controller belongs to tanks; the case of type Car must end up
        // without one.
        EXPECT_EQ(unit->GetComponent<TopDownCar>() != nullptr, c.type == ControllerType::Tank);
        EXPECT_EQ(unit->GetComponent<AnimatorSystemSimple>() != nullptr, c.type == ControllerType::Human);
    }
}

TEST_F(UnitInitializerTest, ATankGetsItsBodyOnlyWhenItHasNoneAndABotGetsABrain) {
    UnitInitializer* fresh = Template(ControllerType::Tank);
    // The flag has to be set before Init, which decides there whether to make a brain.
    fresh->isAI = true;
    fresh->Init();
    auto* body = fresh->Owner()->GetComponent<Engine::Rigidbody>();
    // These are the values of a body that Init adds itself: no gravity, no locked axes and
    // continuous collision detection.
    EXPECT_FLOAT_EQ(body->Mass(), 750.0f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Constraints(), 0);
    EXPECT_EQ(body->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_NE(fresh->Owner()->GetComponent<TopDownCar>()->AI(), nullptr);
    EXPECT_EQ(brainsMade, 1);

    UnitInitializer* own = Template(ControllerType::Tank);
    // The body is added before Init with a mass unlike the default 750, so a mass of 3 afterwards
    // proves that the existing body was neither replaced nor set up anew.
    own->Owner()->AddComponent<Engine::Rigidbody>()->SetMass(3.0f);
    own->Init();
    EXPECT_FLOAT_EQ(own->Owner()->GetComponent<Engine::Rigidbody>()->Mass(), 3.0f);
    EXPECT_EQ(own->Owner()->GetComponent<TopDownCar>()->AI(), nullptr);
}

/// A part that counts its resets.
class ResetCounter : public Engine::Behaviour, public IRespawnReset {
public:
    // Counts calls and not just a flag, so that a double reset on one respawn would be noticed.
    int resets = 0;
    void Reset() override { ++resets; }
};

TEST_F(LoadingFixture, TheRespawnerReactivatesItsUnitOnItsHitPointsRespawn) {
    Engine::SceneObject* unit = world.CreateObject("Bot_1");
    unit->AddComponent<SettingsContainer>();
    auto* hitPoints = unit->AddComponent<HitPointsSystem>();
    hitPoints->Init();
    auto* counter = unit->AddComponent<ResetCounter>();
    auto* respawner = unit->AddComponent<UnitRespawner>();
    QorvTest::BusWatcher watcher;
    respawner->AddSubscriber(&watcher);
    // The parts get a frame to start before the respawn is sent, as the respawner must be
    // listening to the hit points by then.
    Step();
    EXPECT_EQ(respawner->Team(), 0);
    EXPECT_FLOAT_EQ(respawner->ObstructionSize(), 2.0f);
    EXPECT_FLOAT_EQ(respawner->RespawnTime()->max, 3.0f);

    // The unit is inactive when the event comes, as after a death, so the respawner has to hear it
    // while its own object is switched off.
    unit->SetActive(false);
    // The hit points system tells its subscribers of the respawn; the respawner is one of them.
    hitPoints->Event(Message::Respawn, {});
    EXPECT_TRUE(unit->ActiveSelf());
    EXPECT_EQ(counter->resets, 1);
    ASSERT_EQ(watcher.Count(Message::Respawn), 1u);
    // The respawner passes the message on to its own subscribers with true as the first parameter.
    EXPECT_TRUE(ExtensionMethods::Get<bool>(watcher.received.back().parameters, 0));
    EXPECT_TRUE(log.Contains("Bot_1 Respawn!", Engine::LogLevel::Warning));
    respawner->RemoveSubscriber(&watcher);
}

} // namespace
