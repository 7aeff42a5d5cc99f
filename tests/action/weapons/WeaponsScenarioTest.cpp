// The headless round of the weapons: two units on a small level, one shoots the other until it
// dies and respawns at its team's point; a grenade breaks a crate, which the hangar restores.

#include "tests/action/weapons/WeaponsFixture.h"

#include "action/units/SingleNetPlayer.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/damage/HitPointsContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/destruction/CrashableContainerSingle.h"
#include "action/weapons/destruction/CrashableObject.h"
#include "action/weapons/destruction/ExplosionSystem.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "action/weapons/contracts/IImpact.h"
#include "action/weapons/shells/Shells.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;
using ExtensionMethods::Get;

// SetUp builds the floor, the services and the spawn points, and the tests then add what they
// need: MakeUnit gives a body with an identity and hit points, Carry hangs a weapon on that unit,
// and Crate places something breakable. Carry reads the player and team from the unit, so MakeUnit
// comes first. The tests press the fire button through Reaction, step frames, and read the outcome
// from settings, layers, the log and two recorders. One of those, heard, is subscribed to the hit
// points of each unit made, so its counts cover all units together.
class WeaponsScenarioTest : public WeaponsFixture {
protected:
    void SetUp() override {
        Write("Shells/Grenade.json", R"({"name": "Grenade", "object": {"id": 1, "name": "Grenade", "components": [
            {"type": "Rigidbody", "useGravity": false, "mass": 1.0, "drag": 2.0},
            {"type": "SphereCollider", "radius": 0.25, "isTrigger": true},
            {"type": "ShellBehavior", "shellType": 2, "vfxId": 1}]}})");
        // The level: a floor, the services of a battle, a spawn point for each team.
        Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(60.0f, 1.0f, 60.0f));
        explosions = Create<ExplosionSystem>("Explosions");
        // A crate stands on Default and the shooter on Player, so both are on layers the
        // explosions look at; the thrower is not spared by its layer.
        explosions->mask = Mask({"Default", "Unit_Enemy", "Player"});
        crashables = Create<CrashableContainerSingle>("Crashables");
        Create<HitPointsContainer>("HitPoints");
        pool = Create<Shells>("Shells");
        // Path plus resource gives "Shells/Grenade", the file written at the top, and row id 1 is
        // the shellId the launcher passes to Carry. Change these together.
        pool->path = "Shells/";
        ShellResource row;
        row.id = 1;
        row.resource = "Grenade";
        pool->shells = {row};
        spawns = Create<TestSpawns>("Spawns");
        for (int team : {0, 1}) {
            Engine::SceneObject* point = world.CreateObject("Spawn" + std::to_string(team));
            // Team 0 returns at x = -20 and team 1 at x = 20. The floor's top is at y = 0 and a
            // unit's box is 2 high, so a centre at y = 1 stands exactly on it.
            point->SetPosition(glm::vec3(team == 0 ? -20.0f : 20.0f, 1.0f, 0.0f));
            spawns->points[team].Reset(point);
        }
        Step();
    }

    /// A unit: a kinematic body with a box and a sphere "Head", its identity, 100 hit points.
    Engine::SceneObject* MakeUnit(const std::string& name, int player, int team, const char* layer, glm::vec3 at) {
        Engine::SceneObject* unit = world.CreateObject(name);
        unit->SetPosition(at);
        // Kinematic, so gravity and collisions do not move the unit and tests can compare its
        // position exactly.
        unit->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        unit->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(1.0f, 2.0f, 1.0f));
        Engine::SceneObject* head = world.CreateObject("Head", unit);
        // The box ends 1.0 above the unit's centre and the head spans 1.0 to 1.6, so a level shot
        // at the unit's position meets the box, not the head.
        head->SetLocalPosition(glm::vec3(0.0f, 1.3f, 0.0f));
        head->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        ExtensionMethods::SetLayer(unit, Layer(layer));
        auto* identity = unit->AddComponent<SingleNetPlayer>();
        identity->SetPlayerID(player);
        identity->SetTeamID(team);
        // The HP row and the identity are in place before the hit points are initialised below.
        unit->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 100.0f, 100.0f}});
        auto* hp = unit->AddComponent<HitPointsSystem>();
        hp->Init();
        hp->AddSubscriber(&heard);
        return unit;
    }

    /// A weapon carried by a unit, its muzzle a metre ahead, fired by the unit's player.
    WeaponBehavior* Carry(Engine::SceneObject* unit, WeaponType type, std::shared_ptr<Settings> settings, int shellId) {
        Engine::SceneObject* object = world.CreateObject("Weapon", unit);
        Engine::SceneObject* point = world.CreateObject("use_point", object);
        // For a unit at (0, 1, 0) the muzzle is at (0, 1.5, 1), half a metre in front of its own
        // box, whose face is at z = 0.5.
        point->SetLocalPosition(glm::vec3(0.0f, 0.5f, 1.0f));
        object->AddComponent<TestSettingsContainer>()->settings = std::move(settings);
        auto* initializer = object->AddComponent<WeaponInitializer>();
        initializer->Init(type, HitType::Bullet);
        // No WeaponBehavior is added by hand here: it comes with the initializer, so this lookup
        // has to follow Init.
        auto* weapon = object->GetComponent<WeaponBehavior>();
        weapon->shellId = shellId;
        // The unit must carry a SingleNetPlayer, as the result is used without a null check.
        auto* identity = unit->GetComponent<SingleNetPlayer>();
        weapon->SetPerformerId(identity->PlayerID());
        weapon->SetTeam(identity->TeamID());
        return weapon;
    }

    Engine::SceneObject* Crate(glm::vec3 at) {
        Engine::BoxCollider* box = Box("Crate", at, glm::vec3(1.0f));
        Engine::SceneObject* crate = box->Owner();
        Engine::SceneObject* broken = world.CreateObject("Broken", crate);
        // The broken model starts hidden; it is handed to the crashable below as its crash model.
        broken->SetActive(false);
        crate->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 50.0f, 50.0f}});
        auto* crashable = crate->AddComponent<CrashableObject>();
        crashable->id = 1;
        crashable->crashModels.emplace_back(broken);
        return crate;
    }

    ExplosionSystem* explosions = nullptr;
    CrashableContainerSingle* crashables = nullptr;
    Shells* pool = nullptr;
    TestSpawns* spawns = nullptr;
    QorvTest::BusWatcher heard;
};

TEST_F(WeaponsScenarioTest, OneUnitShootsTheOtherUntilItDiesAndRespawns) {
    Engine::SceneObject* shooter = MakeUnit("Shooter", 1, 0, "Player", glm::vec3(0.0f, 1.0f, 0.0f));
    Engine::SceneObject* target = MakeUnit("Target", 2, 1, "Unit_Enemy", glm::vec3(0.0f, 1.0f, 12.0f));
    // 25 damage a hit, 10 cartridges, 600 a minute.
    WeaponBehavior* rifle = Carry(shooter, WeaponType::Ray,
                                  MakeSettings({{SettingName::Damage, 25.0f, 25.0f, 25.0f},
                                                {SettingName::RPM, 0.0f, 600.0f, 600.0f},
                                                {SettingName::Cage, 0.0f, 10.0f, 10.0f},
                                                {SettingName::Scope, 0.0f, 50.0f, 50.0f}}),
                                  -1);
    Step();
    camera->point = target->Position(); // the body, not the head
    auto* targetHp = target->GetComponent<HitPointsSystem>();
    int frames = 0;
    // The button is pressed every frame and the weapon's rate spaces the shots, 600 a minute being
    // one per 0.1 second. The limit of 300 frames turns a target that never dies into a failed
    // assertion instead of an endless loop.
    while (heard.Count(Message::Destroy) == 0 && frames++ < 300) {
        rifle->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
        Step();
    }
    // This has to stop the test on failure, because the next line takes the last received message,
    // which must exist and be the death.
    ASSERT_EQ(heard.Count(Message::Destroy), 1u);
    const MessageParameters& death = heard.received.back().parameters;
    EXPECT_EQ(Get<int>(death, 0), 1); // the target's team
    EXPECT_EQ(Get<int>(death, 2), 1); // killed by the shooter's player
    EXPECT_FALSE(Get<bool>(death, 0));
    // 100 hit points at 25 a hit take four shots, and 10 - 4 = 6.
    EXPECT_FLOAT_EQ(rifle->SettingsContainer()->GetSetting(SettingName::Cage)->current, 6.0f); // four shots
    EXPECT_EQ(target->Layer(), Layer("ParallelWorld"));
    // Shots at the dead unit's place find nothing to hit.
    for (int i = 0; i < 30; ++i) {
        // At 60 frames a second these 30 frames allow about five of the six cartridges left, so a
        // longer loop could leave none for the shot after the respawn.
        rifle->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
        Step();
    }
    EXPECT_TRUE(targetHp->HitPoints()->Minimum());
    EXPECT_FALSE(log.Contains("Hit Points MINIMUM!"));
    // The wait must outlast the respawn delay, or the next assertion finds no Respawn message.
    StepFor(7.0);
    ASSERT_EQ(heard.Count(Message::Respawn), 1u);
    EXPECT_EQ(target->Position(), glm::vec3(20.0f, 1.0f, 0.0f));
    EXPECT_EQ(target->Layer(), Layer("Unit_Enemy"));
    EXPECT_FLOAT_EQ(targetHp->HitPoints()->current, 100.0f);
    // Back at its team's point it is hit again.
    Engine::Physics::SyncTransforms();
    camera->point = target->Position();
    // 0.2 second is twice the gap between shots, so the single press below can fire, and one hit
    // leaves 100 - 25 = 75.
    StepFor(0.2);
    rifle->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1});
    Step();
    EXPECT_FLOAT_EQ(targetHp->HitPoints()->current, 75.0f);
}

TEST_F(WeaponsScenarioTest, AGrenadeBreaksACrateThatTheHangarRestores) {
    Engine::SceneObject* shooter = MakeUnit("Shooter", 1, 0, "Player", glm::vec3(0.0f, 1.0f, 0.0f));
    // The crate's near face is at z = 7.5 and the shooter's front at z = 0.5, so a burst of radius
    // 4 at the crate cannot reach the thrower. Its 50 hit points are below the grenade's 60
    // damage.
    Engine::SceneObject* crate = Crate(glm::vec3(0.0f, 0.5f, 8.0f));
    WeaponBehavior* launcher = Carry(shooter, WeaponType::Grenader,
                                     MakeSettings({{SettingName::Damage, 60.0f, 60.0f, 60.0f},
                                                   {SettingName::Radius, 0.0f, 4.0f, 4.0f},
                                                   {SettingName::Speed, 0.0f, 40.0f, 40.0f},
                                                   {SettingName::AngularSpeed, 0.0f, 25.0f, 25.0f},
                                                   {SettingName::LifeTime, 5.0f, 5.0f, 5.0f},
                                                   {SettingName::Scope, 0.0f, 50.0f, 50.0f}}),
                                     1);
    Step();
    StepFor(0.6);
    auto* crashable = crate->GetComponent<CrashableObject>();
    // The target is given straight to the weapon's logic, before the button, so the arc and the
    // launch are made for the crate.
    launcher->Logic()->SetTarget(crate);
    launcher->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Fire1}); // the arc
    launcher->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire1}); // the launch
    EXPECT_TRUE(log.Contains("exists!", Engine::LogLevel::Info));
    // 240 frames are 4 seconds at 60 a second, less than the LifeTime of 5, and the loop ends
    // early once the crate breaks.
    for (int i = 0; i < 240 && !crashable->Crashed(); ++i) Step();
    EXPECT_TRUE(crashable->Crashed());
    EXPECT_FALSE(crate->ActiveSelf());
    // The grenade passed its thrower (same team) and burst far from it.
    EXPECT_FLOAT_EQ(shooter->GetComponent<HitPointsSystem>()->HitPoints()->current, 100.0f);
    crashables->Reaction(Message::ToHangar, {});
    EXPECT_FALSE(crashable->Crashed());
    EXPECT_TRUE(crate->ActiveSelf());
    EXPECT_FLOAT_EQ(crashable->HP()->current, 50.0f);
}

/// An impact that records the settings it began on.
class RecordingImpact : public Engine::Object, public IImpact {
public:
    std::vector<Engine::Ref<Settings>> begun;
    void Begin(const MessageParameters& parameters) override { begun.emplace_back(Get<Settings*>(parameters, 0)); }
    void Apply() override {}
    void End() override {}
};

TEST_F(WeaponsScenarioTest, ABuffReachesTheWeaponsSettingsAndTheMagazineIsReported) {
    Engine::SceneObject* shooter = MakeUnit("Shooter", 1, 0, "Player", glm::vec3(0.0f));
    // An empty set is enough, since the test compares which set the impact received and not its
    // values.
    WeaponBehavior* rifle = Carry(shooter, WeaponType::Ray, MakeSettings({}), -1);
    Step();
    auto* interactor = rifle->Owner()->GetComponent<BuffInteractor>();
    ASSERT_NE(interactor, nullptr);
    EXPECT_EQ(interactor->Type(), BuffInteractorType::Weapon);
    // Dropping earlier messages makes the count below cover only what Interact causes.
    ui->received.clear();
    RecordingImpact impact;
    interactor->Interact(&impact);
    ASSERT_EQ(impact.begun.size(), 1u);
    // Comparing addresses shows that the impact began on the weapon's live set and not on a copy.
    EXPECT_EQ(impact.begun[0].Get(), rifle->SettingsContainer()->GetSettings());
    EXPECT_EQ(ToUI(Message::ParameterChanged).size(), 1u); // the weapon heard ImpactApplied
    // An interactor without subscribers still starts the impact; a null one is refused.
    auto* unitInteractor = shooter->AddComponent<BuffInteractor>();
    unitInteractor->SetType(BuffInteractorType::Unit);
    unitInteractor->Interact(&impact);
    // The same impact object is used twice, so this is the weapon's start plus the unit's.
    EXPECT_EQ(impact.begun.size(), 2u);
    unitInteractor->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [BuffInteractor] Shooter", Engine::LogLevel::Error));
}

} // namespace
} // namespace QorvWeaponsTest
