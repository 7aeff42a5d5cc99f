// The weapon kinds: melee strikes, ray shots, shell requests, the launcher's ballistic arc, and the
// shells pool with its flying and exploding shells.

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/NetworkDoubles.h"
#include "tests/action/weapons/WeaponsFixture.h"

#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/behaviour/SpawnerWeapon.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/contracts/IExplosionSystem.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponStorage.h"
#include "action/weapons/contracts/NetSender.h"
#include "action/weapons/shells/BallisticAiming.h"
#include "action/weapons/shells/ShellBehavior.h"
#include "action/weapons/shells/Shells.h"
#include "core/types/HitType.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "action/weapons/shells/Grenade.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;
using ExtensionMethods::Get;

/// The explosion service, recording the requests.
class RecordingExplosions : public StaticBehaviour, public IExplosionSystem {
public:
    std::vector<MessageParameters> requests;
    // The Speed of the request's settings when it came (the shell's own copy goes with it).
    std::vector<float> speeds;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ExplosionSystem; }
    void Explosion(const MessageParameters& parameters) override {
        requests.push_back(parameters);
        // Get's index counts parameters of the requested type alone, so the settings are item 0
        // however many ids or vectors come before them. A null pointer is recorded as -1, while
        // settings that do arrive must hold a Speed item, because it is dereferenced directly.
        Settings* settings = Get<Settings*>(parameters, 0);
        speeds.push_back(settings ? settings->Item(SettingName::Speed)->current : -1.0f);
    }
};

// The scaffolding for one weapon and the boxes it can strike. The tests fire through Use or
// Reaction, then read back what the weapon announced to heard and what each registered collider
// recorded in its calls.
class WeaponKindsTest : public WeaponsFixture {
protected:
    /// A started weapon of a kind with one muzzle point at the origin looking along +Z.
    WeaponBehavior* MakeWeapon(WeaponType type, std::shared_ptr<Settings> settings, int performerId = 7) {
        Engine::SceneObject* object = world.CreateObject("Weapon");
        Engine::SceneObject* point = world.CreateObject("use_point");
        // The muzzle is a child of the weapon, so it moves and turns with it. Its name also turns
        // up in the logged error of the test without a registry.
        point->SetParent(object);
        auto* holder = object->AddComponent<TestSettingsContainer>();
        // The container takes over this share of the settings. A test that wants to keep the
        // object must hold its own shared_ptr, as the shell request test does.
        holder->settings = std::move(settings);
        // The object is new and nothing here adds a WeaponBehavior by hand, so the lookup on the
        // next line depends on Init having run first.
        object->AddComponent<WeaponInitializer>()->Init(type, HitType::Bullet);
        auto* weapon = object->GetComponent<WeaponBehavior>();
        weapon->AddSubscriber(&heard);
        Step();
        // These values reappear in the damage calls and shell requests: performer 7 unless the
        // test passes another, and team 1. They are set after the first step, once the weapon has
        // started.
        weapon->SetPerformerId(performerId);
        weapon->SetTeam(1);
        weapon->AddSubscriberToWeapon(&heard);
        StepFor(0.6); // a weapon just drawn waits its interval
        return weapon;
    }

    RecordingCollider* Target(const std::string& name, glm::vec3 position, const char* layer = "Unit_Enemy") {
        // The box is one unit wide, so its near face lies half a unit before its centre: a target
        // at z = 5 is struck at z = 4.5.
        Engine::BoxCollider* box = Box(name, position, glm::vec3(1.0f), layer);
        auto* thing = box->Owner()->AddComponent<RecordingCollider>();
        // Registration links the collider to the thing that takes damage. A box made with Box
        // alone can still be struck and announced, but no damage call is recorded for it.
        colliders->AddCollidable(box, thing);
        return thing;
    }

    std::vector<MessageParameters> Heard(Message message) const {
        std::vector<MessageParameters> out;
        // The result covers everything received since the fixture was made or heard.received was
        // last cleared, so the counts in a test add up over successive shots.
        for (const auto& r : heard.received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }

    QorvTest::BusWatcher heard;
};

// With a reach of 2, the strike needs no aim: boxes to the left, right, front and above all count.
// Damage goes out per collider, not per thing, so a thing owning two colliders is called twice.
TEST_F(WeaponKindsTest, MeleeStrikesEveryColliderInReachOnceForItsPerformer) {
    WeaponBehavior* weapon = MakeWeapon(WeaponType::Melee, MakeSettings({{SettingName::Scope, 0.0f, 2.0f, 2.0f}}));
    RecordingCollider* a = Target("A", glm::vec3(1.0f, 0.0f, 0.0f));
    RecordingCollider* b = Target("B", glm::vec3(0.0f, 0.0f, 1.5f));
    RecordingCollider* far = Target("Far", glm::vec3(0.0f, 0.0f, 6.0f));
    // A second collider of A's thing and a collider nobody registered: struck, announced.
    Engine::BoxCollider* second = Box("A2", glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(1.0f), "Unit_Enemy");
    colliders->AddCollidable(second, a);
    Box("Wall", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f), "Default");
    ASSERT_TRUE(weapon->Use());
    // A, A2, B and the wall make four announcements. The far box, whose nearest face is 5.5 away,
    // makes none.
    EXPECT_EQ(Heard(Message::Hit).size(), 4u);
    // One call comes through A's own box and one through A2, which was registered to the same
    // thing.
    ASSERT_EQ(a->calls.size(), 2u);
    ASSERT_EQ(b->calls.size(), 1u);
    EXPECT_TRUE(far->calls.empty());
    for (const auto& call : {a->calls[0], a->calls[1], b->calls[0]}) {
        EXPECT_EQ(call.performerId, 7);
        EXPECT_EQ(call.team, 1);
        EXPECT_FLOAT_EQ(call.damage, 10.0f); // the weapon's own Damage entry
    }
    // The point handed to the struck thing is the position of its box, not the nearest spot on its
    // surface, which would be z = 1.0.
    EXPECT_EQ(b->calls[0].point, glm::vec3(0.0f, 0.0f, 1.5f));
    const MessageParameters hit = Heard(Message::Hit).front();
    EXPECT_EQ(Get<HitType>(hit, 0), HitType::Bullet);
    // For a melee hit the first vector is where the strike came from. A ray's Hit carries the
    // impact point in that same place, so a listener cannot read the two alike.
    EXPECT_EQ(Get<glm::vec3>(hit, 0), glm::vec3(0.0f)); // from the muzzle point
}

TEST_F(WeaponKindsTest, ARayHitsWithMaterialPointAndNormalOrMissesQuietly) {
    Write("Physics/Metal.json", "{}");
    WeaponBehavior* weapon = MakeWeapon(WeaponType::Ray, MakeSettings({{SettingName::Scope, 0.0f, 20.0f, 20.0f}}));
    RecordingCollider* target = Target("Target", glm::vec3(0.0f, 0.0f, 5.0f));
    auto* metal = Engine::PhysicsMaterial::Load("Physics/Metal");
    ASSERT_NE(metal, nullptr);
    // The material must be on the collider before the shot, since the Hit message is expected to
    // carry this very pointer.
    target->Owner()->GetComponent<Engine::BoxCollider>()->SetSharedMaterial(metal);
    camera->point = glm::vec3(0.0f, 0.0f, 10.0f);
    ASSERT_TRUE(weapon->Use());
    const auto hits = Heard(Message::Hit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(Get<Engine::PhysicsMaterial*>(hits[0], 0), metal);
    // The box is centred at z = 5 and half a unit deep on each side, so the ray enters at 5 - 0.5
    // = 4.5. The second vector is the face normal, which points back at the muzzle.
    EXPECT_NEAR(Get<glm::vec3>(hits[0], 0).z, 4.5f, 1e-3f);
    EXPECT_NEAR(Get<glm::vec3>(hits[0], 1).z, -1.0f, 1e-3f);
    ASSERT_EQ(target->calls.size(), 1u);
    EXPECT_EQ(target->calls[0].performerId, 7);
    EXPECT_NEAR(target->calls[0].point.z, 4.5f, 1e-3f);

    // Aimed past it, or with the target beyond reach: no hit, no damage.
    camera->point = glm::vec3(10.0f, 0.0f, 0.0f);
    // The weapon has just fired, so its interval must pass before Use can succeed again.
    StepFor(0.6);
    // Use returns true even though nothing is struck: its result tells that the weapon fired, not
    // that it hit.
    ASSERT_TRUE(weapon->Use());
    // The near face is 4.5 away, so a reach of 4 falls just short although the aim is right. The
    // current value is changed on the live setting, and the next shot must follow it.
    weapon->SettingsContainer()->GetSetting(SettingName::Scope)->current = 4.0f;
    camera->point = glm::vec3(0.0f, 0.0f, 10.0f);
    StepFor(0.6);
    ASSERT_TRUE(weapon->Use());
    // Both totals still stand at one, from the first shot, so neither the shot aimed aside nor the
    // short one added anything.
    EXPECT_EQ(Heard(Message::Hit).size(), 1u);
    EXPECT_EQ(target->calls.size(), 1u);
}

// The two targets lie in different directions, +Z for the muzzle and +X for the camera, so
// whichever box is called shows which aim was used. A weapon under no unit follows the camera too,
// as the preceding ray test shows by missing when the camera turns away.
TEST_F(WeaponKindsTest, TheCameraAimsOnlyTheOwnUnitsRayAnotherUnitsFiresAlongItsMuzzle) {
    WeaponBehavior* weapon = MakeWeapon(WeaponType::Ray, MakeSettings({{SettingName::Scope, 0.0f, 20.0f, 20.0f}}));
    RecordingCollider* ahead = Target("Ahead", glm::vec3(0.0f, 0.0f, 5.0f));
    RecordingCollider* aside = Target("Aside", glm::vec3(5.0f, 0.0f, 0.0f));
    // The camera looks at the target to the side; the muzzle points at the one ahead.
    camera->point = glm::vec3(10.0f, 0.0f, 0.0f);
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* controller = unit->AddComponent<QorvActionTest::RecordingController>();
    // The weapon becomes a child of the unit that carries the controller, and this is what ties it
    // to an owner. The flag is changed between shots, so ownership has to be looked up anew and
    // not remembered from the start.
    weapon->Owner()->SetParent(unit);
    for (bool mine : {false, true}) {
        SCOPED_TRACE(mine ? "own unit" : "bot");
        controller->mine = mine;
        StepFor(0.6);
        ASSERT_TRUE(weapon->Use());
    }
    // One call each: the first pass, not mine, went along the muzzle to the box ahead, and the
    // second, mine, followed the camera to the box aside.
    EXPECT_EQ(ahead->calls.size(), 1u);
    EXPECT_EQ(aside->calls.size(), 1u);
}

TEST_F(WeaponKindsTest, ARayWithoutRegistryAnnouncesTheImpactAndLogs) {
    WeaponBehavior* weapon = MakeWeapon(WeaponType::Ray, MakeSettings({{SettingName::Scope, 0.0f, 20.0f, 20.0f}}));
    Target("Target", glm::vec3(0.0f, 0.0f, 5.0f));
    camera->point = glm::vec3(0.0f, 0.0f, 10.0f);
    // The registry goes only after Target has registered its box, because Target itself calls it.
    // The step that follows lets the destruction take effect before the shot.
    world.Destroy(colliders->Owner());
    Step();
    ASSERT_TRUE(weapon->Use());
    EXPECT_EQ(Heard(Message::Hit).size(), 1u);
    EXPECT_TRUE(log.Contains("Please, put 'CollidersContainer' to SystemInstantiator! use_point", Engine::LogLevel::Error));
}

// Neither weapon makes a shell itself: each sends a ShellRequest that the pool can answer. The
// launcher first works out its arc when the button goes down, then sends that arc with the
// request.
TEST_F(WeaponKindsTest, ShellWeaponsAskForShellsAndTheLauncherSendsItsArc) {
    auto settings = MakeSettings({{SettingName::Scope, 0.0f, 21.0f, 21.0f}});
    WeaponBehavior* shell = MakeWeapon(WeaponType::Shell, settings);
    ASSERT_TRUE(shell->Use());
    auto requests = Heard(Message::ShellRequest);
    ASSERT_EQ(requests.size(), 1u);
    // The integers come in the order shell id, performer, team, and are counted apart from the
    // vectors between them.
    EXPECT_EQ(Get<int>(requests[0], 0), -1); // the shell id
    EXPECT_EQ(Get<int>(requests[0], 1), 7);
    EXPECT_EQ(Get<int>(requests[0], 2), 1);
    // Vector 0 is skipped here and vector 1 is the aim: a Scope of 21 gives a point 21 - 1 = 20
    // ahead of the muzzle.
    EXPECT_EQ(Get<glm::vec3>(requests[0], 1), glm::vec3(0.0f, 0.0f, 20.0f)); // Scope - 1 ahead
    EXPECT_NE(Get<Settings*>(requests[0], 0), nullptr);

    // Both weapons report to the same watcher, so the first one's request must be dropped or the
    // counts below would include it.
    heard.received.clear();
    WeaponBehavior* launcher = MakeWeapon(WeaponType::Grenader, MakeSettings({{SettingName::Scope, 0.0f, 21.0f, 21.0f}}));
    launcher->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Fire1});
    const auto prepared = Heard(Message::WeaponPrepared);
    ASSERT_EQ(prepared.size(), 2u); // the logic's, with the arc, and the behaviour's own
    // The logic's message arrives before the behaviour's, and it is the one that holds the arc, so
    // the index 0 rests on that order.
    const auto arc = Get<std::vector<glm::vec3>>(prepared[0], 0);
    ASSERT_EQ(arc.size(), 12u);
    EXPECT_NEAR(glm::distance(arc.back(), glm::vec3(0.0f, 0.0f, 20.0f)), 0.0f, 1e-3f);
    StepFor(0.6);
    ASSERT_TRUE(launcher->Use());
    requests = Heard(Message::ShellRequest);
    ASSERT_EQ(requests.size(), 1u);
    // Exact equality is right here: neither the muzzle nor the aim has moved since the button went
    // down, so the request must hold the same points.
    EXPECT_EQ(Get<std::vector<glm::vec3>>(requests[0], 0), arc);
}

TEST_F(WeaponKindsTest, TheArcStartsAt45DegreesAtFullReachAndEndsOnReachableAims) {
    std::vector<glm::vec3> points;
    // Level with the muzzle 20 away: speed sqrt(9.8 x 20) = 14, the 45-degree shot.
    ASSERT_TRUE(BallisticAiming::GetBallisticTarget(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0.0f),
                                                    glm::vec3(0.0f, 0.0f, 20.0f), 20.0f, 70.0f, -20.0f, 12, points));
    // At 45 degrees and 14 a second the first step of 20 / 11 climbs x - g x^2 / (2 x 14^2 x 0.5).
    const float x = 20.0f / 11.0f;
    // Twelve points leave eleven gaps, so each step covers 20 / 11 = 1.818 along the ground. The
    // climb is then 1.818 - 9.8 x 3.306 / 196 = 1.653, where 196 is 14 squared times the 2 x 0.5
    // of the formula.
    EXPECT_NEAR(points[1].z, x, 1e-4f);
    EXPECT_NEAR(points[1].y, x - 9.8f * x * x / 196.0f, 1e-3f);
    // Aims the launcher can reach (it launches at sqrt(g x the distance to the aim)): the last point is the aim.
    for (const glm::vec3 aim : {glm::vec3(0, 0, 20), glm::vec3(5, -3, 8), glm::vec3(-4, -2, 6), glm::vec3(3, -1, -12)}) {
        SCOPED_TRACE(aim.x);
        // With speed squared equal to g times the distance d, the term under the launch formula's
        // root becomes g^2 x y x (y - 2d). It is zero for a level aim and positive for a lower
        // one, which is why these aims have y at or below 0.
        ASSERT_TRUE(BallisticAiming::GetBallisticTarget(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0.0f), aim,
                                                        glm::length(aim), 70.0f, -20.0f, 12, points));
        ASSERT_EQ(points.size(), 12u);
        EXPECT_EQ(points[0], glm::vec3(0.0f));
        EXPECT_NEAR(glm::distance(points[11], aim), 0.0f, 1e-2f);
        for (const glm::vec3& p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    // Above the muzzle there is no solution at that speed: the arc leaves level.
    ASSERT_TRUE(BallisticAiming::GetBallisticTarget(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0.0f),
                                                    glm::vec3(0, 5, 10), glm::length(glm::vec3(0, 5, 10)), 70.0f,
                                                    -20.0f, 12, points));
    // For this aim y is 5 and d is 11.18, so y x (y - 2d) is about -87 and no angle exists.
    // Leaving level, the arc drops s^2 / (2d) over a step s, about 0.036 for a step of 0.9. Using
    // the step's straight length instead of its ground length stays well within the tolerance.
    EXPECT_NEAR(points[1].y - points[0].y, -9.8f * std::pow(glm::length(points[1] - points[0]), 2.0f) /
                                               (2.0f * 9.8f * glm::length(glm::vec3(0, 5, 10))),
                1e-3f);
    // At speed 14 over 10 units the sine of twice the angle is 98 / 196 = 0.5, giving 15 or 75
    // degrees, and 75 lies above the limit of 70. The limits are passed as -20 then 70 here, but
    // as 70 then -20 to GetBallisticTarget.
    EXPECT_GE(BallisticAiming::GetAngle(10.0f, 0.0f, 14.0f, -20.0f, 70.0f), 0.0f);
    EXPECT_LE(BallisticAiming::GetAngle(10.0f, 0.0f, 14.0f, -20.0f, 70.0f), 70.0f); // the flatter of the two
    // A zero distance is refused rather than turned into NaN.
    EXPECT_FALSE(BallisticAiming::GetBallisticTarget(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(1.0f),
                                                     glm::vec3(1.0f), 0.0f, 70.0f, -20.0f, 12, points));
    // The vector still held the preceding arc when this call began, so the check shows that a
    // refusal does not leave old points behind: what remains sits at the start position.
    for (const glm::vec3& p : points) EXPECT_EQ(p, glm::vec3(1.0f));
    // With no distance and no speed the formula would divide zero by zero; the lower limit comes
    // back instead.
    EXPECT_FLOAT_EQ(BallisticAiming::GetAngle(0.0f, 0.0f, 0.0f, -20.0f, 70.0f), -20.0f);
}

// Adds a pool with two rows and a service that records explosions. Row 1 is a rocket that can fly,
// and row 2 is a shell that the pool must refuse.
class ShellsTest : public WeaponKindsTest {
protected:
    void SetUp() override {
        // A rocket: a trigger sphere on a weightless body.
        Write("Shells/Rocket.json", R"({"name": "Rocket", "object": {"id": 1, "name": "Rocket", "components": [
            {"type": "Rigidbody", "useGravity": false, "mass": 1.0},
            {"type": "SphereCollider", "radius": 0.2, "isTrigger": true},
            {"type": "ShellBehavior", "shellType": 1, "vfxId": 4}]}})");
        Write("Shells/Dud.json", R"({"name": "Dud", "object": {"id": 1, "name": "Dud", "components": [
            {"type": "ShellBehavior", "shellType": 3}]}})");
        explosions = Create<RecordingExplosions>("Explosions");
        pool = Create<Shells>("Shells");
        // The path and the rows must be in place before the Step at the end, because the pool
        // reads its rows once and later additions go unnoticed.
        pool->path = "Shells/";
        ShellResource rocket;
        rocket.id = 1;
        rocket.resource = "Rocket";
        ShellResource dud;
        dud.id = 2;
        dud.resource = "Dud";
        pool->shells = {rocket, dud};
        Step();
    }

    ShellBehavior* Fire(int id, glm::vec3 aim, const std::shared_ptr<Settings>& settings, int team = 1) {
        // Fires as performer 7 from the origin with no rotation (glm takes w first) and an empty
        // arc. Only the raw settings pointer is passed, so the caller keeps the object alive
        // during the call.
        return pool->Create(id, 7, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr, aim, {}, settings.get(), team);
    }

    RecordingExplosions* explosions = nullptr;
    Shells* pool = nullptr;
};

TEST_F(ShellsTest, AMissileFliesAtItsAimAndExplodesOnAWall) {
    auto settings = MakeSettings({{SettingName::Speed, 0.0f, 20.0f, 20.0f},
                                  {SettingName::AngularSpeed, 0.0f, 5.0f, 5.0f},
                                  {SettingName::LifeTime, 10.0f, 10.0f, 10.0f}});
    Box("Wall", glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(4.0f, 4.0f, 0.5f));
    ShellBehavior* shell = Fire(1, glm::vec3(0.0f, 0.0f, 10.0f), settings);
    ASSERT_NE(shell, nullptr);
    // The Ref turns false once the object is destroyed, so it can be tested after the explosion,
    // when the raw shell pointer must no longer be used.
    Engine::Ref<Engine::SceneObject> object(shell->Owner());
    StepFor(0.3);
    ASSERT_TRUE(object);
    EXPECT_GT(object->Position().z, 0.1f);
    StepFor(2.0);
    EXPECT_FALSE(object); // gone after its explosion
    ASSERT_EQ(explosions->requests.size(), 1u);
    const MessageParameters& request = explosions->requests[0];
    EXPECT_EQ(Get<int>(request, 0), 7);
    EXPECT_EQ(Get<int>(request, 1), 1);
    // The wall's face is at 6 - 0.25 = 5.75 and the rocket's radius is 0.2, so contact begins near
    // 5.55. The wide tolerance leaves room for the distance a shell at speed 20 covers within one
    // step.
    EXPECT_NEAR(Get<glm::vec3>(request, 0).z, 5.5f, 0.6f);
    // A collider in the request means that the shell struck something; a shell that ran out of
    // life sends null here.
    EXPECT_NE(Get<Engine::Collider*>(request, 0), nullptr);
    // The recorded copy is read, not the request's settings pointer, since the shell and its
    // settings are gone by now.
    EXPECT_FLOAT_EQ(explosions->speeds[0], 20.0f);
}

TEST_F(ShellsTest, AShellPassesItsOwnTeamAndEndsWithItsLifetime) {
    // Zero speed keeps the shell inside the mate's box for its whole life, so the team check has
    // to hold at every contact and not just in passing.
    auto settings = MakeSettings({{SettingName::Speed, 0.0f, 0.0f, 0.0f}, {SettingName::LifeTime, 2.0f, 2.0f, 4.0f}});
    // A team mate right where the shell is made.
    RecordingCollider* mate = Target("Mate", glm::vec3(0.0f));
    mate->hasTeam = true;
    mate->team = 1;
    // The share picks a point between the minimum and the maximum: 2 + 0.25 x (4 - 2) = 2.5. The
    // waits below, 2.3 and then 0.4 more, fall on either side of it.
    random.share = 0.25f; // a lifetime of 2.5 s
    ShellBehavior* shell = Fire(1, glm::vec3(0.0f, 0.0f, 10.0f), settings);
    ASSERT_NE(shell, nullptr);
    StepFor(2.3);
    EXPECT_TRUE(explosions->requests.empty());
    StepFor(0.4);
    ASSERT_EQ(explosions->requests.size(), 1u);
    EXPECT_EQ(Get<Engine::Collider*>(explosions->requests[0], 0), nullptr);

    // The same contact with another team explodes at once.
    mate->team = 2;
    ShellBehavior* second = Fire(1, glm::vec3(0.0f, 0.0f, 10.0f), settings);
    ASSERT_NE(second, nullptr);
    StepFor(0.1);
    // The second shell also has 2.5 s to live, so an explosion within 0.1 s can come from the
    // contact alone.
    EXPECT_EQ(explosions->requests.size(), 2u);
}

TEST_F(ShellsTest, UnknownRowsAndShellsThatCannotFlyAreRefused) {
    auto settings = MakeSettings({});
    EXPECT_EQ(Fire(9, glm::vec3(0.0f), settings), nullptr);
    EXPECT_TRUE(log.Contains("does not exist!", Engine::LogLevel::Warning));
    // Row 2 exists and its template loads, but its shell type gives no flight, so this refusal is
    // logged as an error, while a missing row is just a warning.
    EXPECT_EQ(Fire(2, glm::vec3(0.0f), settings), nullptr);
    EXPECT_TRUE(log.Contains("no ShellBehavior of a flying type", Engine::LogLevel::Error));
}

TEST_F(ShellsTest, AGrenadeFollowsItsArcThenItsForward) {
    auto settings = MakeSettings({{SettingName::Speed, 0.0f, 30.0f, 30.0f},
                                  {SettingName::AngularSpeed, 0.0f, 50.0f, 50.0f},
                                  {SettingName::LifeTime, 10.0f, 10.0f, 10.0f}});
    Write("Shells/Grenade.json", R"({"name": "Grenade", "object": {"id": 1, "name": "Grenade", "components": [
        {"type": "Rigidbody", "useGravity": false, "mass": 1.0, "drag": 1.0},
        {"type": "ShellBehavior", "shellType": 2}]}})");
    ShellResource row;
    row.id = 3;
    row.resource = "Grenade";
    pool->shells.push_back(row);
    // The pool reads its rows once: a new pool for the new row.
    world.Destroy(pool->Owner());
    // The old pool must be gone before another one is created under the same service.
    Step();
    pool = Create<Shells>("Shells");
    pool->path = "Shells/";
    pool->shells.push_back(row);
    Step();
    // The last leg bends towards +X, so the grenade must turn on its way and cannot reach the end
    // by flying straight on.
    const std::vector<glm::vec3> arc{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 3.0f), glm::vec3(3.0f, 0.0f, 6.0f)};
    ShellBehavior* shell = pool->Create(3, 7, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr, glm::vec3(0.0f), arc,
                                        settings.get(), 1);
    ASSERT_NE(shell, nullptr);
    auto* flight = dynamic_cast<Grenade*>(shell->Flight());
    ASSERT_NE(flight, nullptr);
    // Point 0 is the launch position, so the flight starts out already heading for point 1.
    EXPECT_EQ(flight->CurrentPoint(), 1);
    // The loop stops as soon as the index passes the arc's last point, and the cap of 120 steps
    // ends the test if the grenade never gets there.
    for (int i = 0; i < 120 && flight->CurrentPoint() < 3; ++i) Step();
    EXPECT_EQ(flight->CurrentPoint(), 3); // passed the last point
    const glm::vec3 before = shell->Owner()->Position();
    StepFor(0.3);
    // No point is left to steer for, so the movement is measured against the grenade's own forward
    // axis, whose world direction depends on the turn it has just made.
    const glm::vec3 forward = shell->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(shell->Owner()->Position() - before, forward), 0.0f); // still thrusting ahead
}

} // namespace
} // namespace QorvWeaponsTest

namespace QorvWeaponsTest {
namespace {

TEST_F(WeaponKindsTest, AutoShotFiresAfterItsDwellOnARemotePlayerAndRefillsElsewhere) {
    WeaponBehavior* weapon = MakeWeapon(WeaponType::Ray, MakeSettings({{SettingName::Scope, 0.0f, 20.0f, 20.0f}}));
    // The ray must be able to meet the RemotePlayer layer for the dwell to run, and Default for
    // the later part, where the same box becomes an ordinary obstacle.
    weapon->mask = Mask({"Default", "Unit_Enemy", "RemotePlayer"});
    Engine::BoxCollider* remote = Box("Remote", glm::vec3(0.0f, 0.0f, 5.0f), glm::vec3(1.0f), "RemotePlayer");
    camera->point = glm::vec3(0.0f, 0.0f, 10.0f);
    weapon->Reaction(Message::Zoom, {true});
    ASSERT_TRUE(weapon->AutoShot());
    // The waits bracket the dwell: no shot after 0.9 s, and one by 1.1 s.
    StepFor(0.9);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 0u);
    StepFor(0.2);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 1u); // the dwell of 1 s
    StepFor(0.55);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 2u); // then at the weapon's rate
    EXPECT_TRUE(log.Contains("Weapon SHOOT TO:Remote", Engine::LogLevel::Warning));
    // Anything else in the ray refills the dwell (checked while the weapon may fire).
    remote->Owner()->SetLayer(Layer("Default"));
    // This wait outlasts the weapon's interval after the second shot, so the ray is checked again
    // and finds the box on another layer.
    StepFor(0.6);
    EXPECT_FLOAT_EQ(weapon->autoShotTime.current, 1.0f);
    remote->Owner()->SetLayer(Layer("RemotePlayer"));
    // The full second has to run again, so 0.8 s back on the player's layer gives no third shot.
    StepFor(0.8);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 2u);
    EXPECT_FALSE(ToUI(Message::AutoShotTimer).empty());
    weapon->Reaction(Message::Zoom, {false});
    // The wait is longer than the whole dwell with the player still in the ray, so the lack of a
    // shot comes from the zoom being off.
    StepFor(1.5);
    EXPECT_EQ(heard.Count(Message::WeaponUsed), 2u);
}

TEST_F(WeaponKindsTest, TheSpawnerPlacesATurretOnlyWhereItsPreviewFoundGround) {
    Write("Units/TurretHologram.json", ContentTest::TemplateText("Hologram"));
    Write("Units/TurretWeapon.json", ContentTest::TemplateText("Turret"));
    auto* spawner = dynamic_cast<SpawnerWeapon*>(
        MakeWeapon(WeaponType::Spawner, MakeSettings({{SettingName::Scope, 0.0f, 20.0f, 20.0f}}))->Logic());
    ASSERT_NE(spawner, nullptr);
    // Nothing ahead: the preview never finds ground and no turret is placed.
    spawner->Prepare();
    // The preview searches for ground over the steps that follow Prepare, so Perform must not come
    // straight after it.
    Step(3);
    spawner->Perform();
    EXPECT_EQ(spawner->TurretWeapon(), nullptr);
    EXPECT_TRUE(log.Contains("no turret is placed", Engine::LogLevel::Warning));
    // A wall ahead: the preview goes there, then the turret.
    Box("Wall", glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(4.0f, 4.0f, 1.0f));
    spawner->Prepare();
    Step(3);
    ASSERT_NE(spawner->TurretHologram(), nullptr);
    // The wall is one unit thick around z = 6, so the preview rests on its near face at 5.5, and
    // the turret later takes the same place.
    EXPECT_NEAR(spawner->TurretHologram()->Position().z, 5.5f, 1e-3f);
    spawner->Perform();
    ASSERT_NE(spawner->TurretWeapon(), nullptr);
    // The name comes from the template's text, not from the file name TurretWeapon.
    EXPECT_EQ(spawner->TurretWeapon()->Name(), "Turret");
    EXPECT_NEAR(spawner->TurretWeapon()->Position().z, 5.5f, 1e-3f);
    EXPECT_FALSE(spawner->TurretHologram()->ActiveSelf());
}

/// A player of the match whose weapon id is set by the test.
class ArmedPlayer : public Engine::Behaviour, public SubscriberSender, public INetPlayer {
public:
    int playerId = 0;
    int weaponId = 0;
    std::string Description() const override { return "[ArmedPlayer]"; }
    void SetDescription(const std::string&) override {}
    bool IsMine() const override { return false; }
    bool IsLocal() const override { return false; }
    int PlayerID() const override { return playerId; }
    // Matches the team in the request that the test sends for this player.
    int TeamID() const override { return 2; }
    void SetTeamID(int) override {}
    int WeaponId() const override { return weaponId; }
    std::string NickName() const override { return "Peer"; }
    glm::vec3 LookPoint() const override { return glm::vec3(0.0f); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    ISync* Sync() const override { return nullptr; }
    void SetStats(StatisticParameter, float) override {}
};

/// A catalogue record with its numbers.
class Record : public Engine::Object, public IWeaponData {
public:
    std::shared_ptr<Qorv::Settings> numbers;
    int Id() const override { return 31; }
    std::string Name() const override { return "Launcher"; }
    Engine::AnimatorController* AnimatorController() const override { return nullptr; }
    Qorv::Settings* Settings() override { return numbers.get(); }
    std::string IconSprite() const override { return {}; }
};

/// The weapon records service, knowing one record.
class OneRecordStorage : public StaticBehaviour, public IWeaponStorage {
public:
    Record record;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::WeaponStorage; }
    // Any id but 31 gives null, which is how the test brings about a peer weapon without a record.
    IWeaponData* GetWeaponData(int id) override { return id == record.Id() ? &record : nullptr; }
    IWeaponData* GetSettings(const std::string&) override { return nullptr; }
};

TEST_F(ShellsTest, APeersShellRequestTakesItsNumbersFromTheCatalogue) {
    auto* master = Create<QorvActionTest::RecordingMaster>("Master");
    auto* storage = Create<OneRecordStorage>("Storage");
    // The catalogue's numbers: a lifetime of 3 s, and a speed above its own maximum.
    storage->record.numbers = MakeSettings({{SettingName::LifeTime, 3.0f, 3.0f, 3.0f},
                                            {SettingName::Speed, 0.0f, 900.0f, 10.0f}});
    auto* peer = world.CreateObject("Peer")->AddComponent<ArmedPlayer>();
    peer->playerId = 40;
    peer->weaponId = 31;
    // The request names performer 77, and the master maps that id to the player whose own PlayerID
    // is 40. The two ids differ, so the sender has to be compared with the player found, not with
    // the performer id.
    master->players[77] = peer;
    Step();
    // The numbers sent: endless life, a huge speed.
    const auto sent = MakeSettings({{SettingName::LifeTime, 1e6f, 1e6f, 1e6f}, {SettingName::Speed, 0.0f, 1e6f, 1e6f}});
    // Both calls send the same shell, aim, team and oversized settings; the sender alone varies,
    // so a different outcome must come from it.
    auto request = [&](NetSender sender) {
        pool->Reaction(Message::ShellRequest, {1, 77, glm::vec3(0.0f, 5.0f, 0.0f), glm::quat(1, 0, 0, 0), nullptr,
                                               glm::vec3(0.0f, 5.0f, 10.0f), sent.get(), 2, sender});
    };
    request(NetSender{41, false}); // a forged performer
    EXPECT_TRUE(log.Contains("Shell request refused", Engine::LogLevel::Error));
    EXPECT_EQ(world.FindByName("Rocket"), nullptr);
    request(NetSender{40, false});
    Engine::SceneObject* made = world.FindByName("Rocket");
    ASSERT_NE(made, nullptr);
    auto* shell = made->GetComponent<ShellBehavior>();
    EXPECT_FLOAT_EQ(shell->GetSettings()->Item(SettingName::LifeTime)->max, 3.0f);
    // The catalogue's 900 is cut to its own maximum of 10, and the million that was sent leaves no
    // trace.
    EXPECT_FLOAT_EQ(shell->GetSettings()->Item(SettingName::Speed)->current, 10.0f);
    EXPECT_EQ(shell->PerformerId(), 77);
    EXPECT_EQ(shell->Team(), 2);
    // Without a record of the peer's weapon nothing is made.
    peer->weaponId = 5;
    // The first rocket has to be gone before the next request, or the search by name would find it
    // and hide whether a new one was made.
    world.Destroy(made);
    Step();
    request(NetSender{40, false});
    EXPECT_EQ(world.FindByName("Rocket"), nullptr);
    EXPECT_TRUE(log.Contains("no catalogue record of its weapon", Engine::LogLevel::Error));
}

} // namespace
} // namespace QorvWeaponsTest
