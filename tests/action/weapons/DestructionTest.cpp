// Explosions (one hit per thing, delayed by distance), crashable objects (damage, break, restore),
// the crashables and fractured registries with their network checks, the detonator and the
// damageable object.

#include "tests/action/weapons/WeaponsFixture.h"

#include "action/weapons/MapChecks.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/contracts/IDestructible.h"
#include "action/weapons/contracts/IExploder.h"
#include "action/weapons/contracts/IFractured.h"
#include "action/weapons/contracts/InteractDamageType.h"
#include "action/weapons/contracts/IPlayerData.h"
#include "action/weapons/contracts/NetSender.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/destruction/CrashableContainer.h"
#include "action/weapons/destruction/FracturedContainer.h"
#include "action/weapons/destruction/CrashableObject.h"
#include "action/weapons/destruction/DamageableObject.h"
#include "action/weapons/destruction/Detonator.h"
#include "action/weapons/destruction/ExplosionSystem.h"
#include "core/contracts/IMapEntity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;
using ExtensionMethods::Get;

/// A destructible and fracturing mesh that records what it is given.
class RecordingMesh : public Engine::Behaviour, public IDestructible, public IFractured {
public:
    std::vector<int> damages;
    std::vector<float> forces;
    struct Received {
        glm::vec3 point;
        float force;
        float radius;
    };
    std::vector<Received> received;
    // The registry test addresses the mesh by this number, so it has to match the first parameter
    // of the FracturedReceive messages sent there; the same test later sets it to -1 to provoke
    // the registry's complaint.
    int id = 5;
    void ApplyDamage(int damage) override { damages.push_back(damage); }
    int Id() const override { return id; }
    std::string Name() const override { return Owner()->Name(); }
    // Keeps the force and drops the point. A crashable's hit arrives through this overload: damage
    // 7.5 is expected here as a force of 75.
    void Explode(glm::vec3, float force) override { forces.push_back(force); }
    // The ranged overload has its own list, so a test can tell which of the two was called. The
    // four flags are dropped, so no test here can check them.
    void Explode(glm::vec3 point, float force, float radius, bool, bool, bool, bool) override {
        received.push_back({point, force, radius});
    }
};

/// The exploder service, recording what it is handed.
class RecordingExploder : public StaticBehaviour, public IExploder {
public:
    // One entry per call, holding the objects of that call, so the size tells how often the
    // service was asked and the entry tells with what.
    std::vector<std::vector<Engine::SceneObject*>> calls;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Exploder; }
    void ExplodeObjects(const std::vector<Engine::SceneObject*>& objects) override { calls.push_back(objects); }
};

/// A map record of a kind, for Message::LevelLoaded.
class TestMap : public Engine::Object, public IMapEntity {
public:
    // The kind is the one thing in which two of these maps differ. The other getters give the same
    // answers for a battle and a hangar map, so a check that tells them apart must have read the
    // kind.
    explicit TestMap(Qorv::MapType type) : type(type) {}
    int32_t ID() const override { return 1; }
    std::string Name() const override { return "Map"; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    UIItemType ItemType() const override { return UIItemType{}; }
    std::string PictureSprite() const override { return {}; }
    Qorv::MapType MapType() const override { return type; }

private:
    Qorv::MapType type;
};

class DestructionTest : public WeaponsFixture {
protected:
    // Builds the two services under test and steps once, so the registry has already logged its
    // complaint about the missing network events service when a test begins. Tests that need
    // further services create them on top of this.
    void SetUp() override {
        explosions = Create<ExplosionSystem>("Explosions");
        // Only things on these two layers can be reached by an explosion. One test depends on
        // "Parallel" being left out, another replaces the mask with 0.
        explosions->mask = Mask({"Default", "Unit_Enemy"});
        crashables = Create<CrashableContainer>("Crashables");
        Step();
        // Without a network events service the networked registry reports the missing subscriber.
        EXPECT_TRUE(log.Contains("Subscriber is null! [CrashableContainer] Crashables", Engine::LogLevel::Error));
        // The expected complaint is itself an error. If it stayed in the log, the tests that
        // demand an error count of 0 would fail.
        log.Clear();
    }

    /// A crashable box with an id, 100 HP, a crash model (inactive child) and a mesh that records.
    CrashableObject* Crate(int id, glm::vec3 position = glm::vec3(0.0f), const std::string& tag = "") {
        Engine::BoxCollider* box = Box("Crate" + std::to_string(id), position);
        Engine::SceneObject* object = box->Owner();
        object->SetTag(tag);
        Engine::SceneObject* model = world.CreateObject("Broken", object);
        model->SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
        model->SetActive(false);
        // The settings and the mesh go on before the crashable, so both are present from the
        // moment that component is added.
        object->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 100.0f, 100.0f}});
        object->AddComponent<RecordingMesh>();
        auto* crate = object->AddComponent<CrashableObject>();
        // The id and the crash model can only be filled in once the component exists, but they
        // have to be there before the Step below, the first in which the world runs the crate.
        // After that step the registry finds the crate by this id.
        crate->id = id;
        crate->crashModels.emplace_back(model);
        Step();
        return crate;
    }

    // Sets off an explosion of damage 30 for team 2. The settings belong to this helper and are
    // let go when it returns, while the hits land later, so the explosion cannot rely on the
    // pointer once the call is over.
    void Explode(glm::vec3 centre, float radius, int performer = 4) {
        const auto settings = MakeSettings({{SettingName::Radius, 0.0f, radius, radius},
                                            {SettingName::Damage, 0.0f, 30.0f, 30.0f}});
        explosions->Explosion({performer, 2, centre, settings.get()});
    }

    ExplosionSystem* explosions = nullptr;
    CrashableContainer* crashables = nullptr;
};

// Delay is distance divided by 100, in seconds: the unit at 3 units is due after 0.03 s, the far
// thing at 50 units after 0.5 s. The steps below stop shortly before and after these times, so
// moving an object means recalculating them.
TEST_F(DestructionTest, AnExplosionHitsEachThingOnceAfterItsDistanceOver100) {
    // A unit of three colliders within the radius, and a thing 50 units away.
    Engine::BoxCollider* a = Box("A", glm::vec3(3.0f, 0.0f, 0.0f), glm::vec3(1.0f), "Unit_Enemy");
    auto* unit = a->Owner()->AddComponent<RecordingCollider>();
    for (float x : {4.0f, 5.0f}) {
        Engine::BoxCollider* part = Box("Part", glm::vec3(x, 0.0f, 0.0f), glm::vec3(1.0f), "Unit_Enemy", a->Owner());
        // Sets the world position. The part hangs under a box at x = 3, and without this line its
        // place could depend on how the parent's offset is applied.
        part->Owner()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        // Each part is registered for the same unit, so the explosion meets three colliders that
        // lead to one thing and has to merge them.
        colliders->AddCollidable(part, unit);
    }
    colliders->AddCollidable(a, unit);
    Engine::BoxCollider* far = Box("Far", glm::vec3(0.0f, 0.0f, 50.0f));
    auto* farThing = far->Owner()->AddComponent<RecordingCollider>();
    colliders->AddCollidable(far, farThing);
    // Outside the mask's layers: never reached.
    Engine::BoxCollider* other = Box("Other", glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(1.0f), "Parallel");
    auto* otherThing = other->Owner()->AddComponent<RecordingCollider>();
    colliders->AddCollidable(other, otherThing);

    // The radius of 60 takes in the far thing at 50. The log line counts things, not colliders:
    // four colliders are within reach on the masked layers, yet the number is 2, the unit and the
    // far thing.
    Explode(glm::vec3(0.0f), 60.0f);
    EXPECT_TRUE(log.Contains("[Explosion process]: 2; "));
    // The call itself hits nothing; even the nearest thing waits for its delay.
    EXPECT_TRUE(unit->calls.empty());
    Step(3); // 0.05 s: the unit's nearest collider is 3 units away, 0.03 s
    ASSERT_EQ(unit->calls.size(), 1u);
    EXPECT_EQ(unit->calls[0].performerId, 4);
    EXPECT_EQ(unit->calls[0].team, 2);
    EXPECT_FLOAT_EQ(unit->calls[0].damage, 30.0f);
    EXPECT_EQ(unit->calls[0].point, glm::vec3(0.0f)); // the centre
    // About 0.45 s have passed now, just short of the far thing's 0.5 s. The next 0.1 s carries
    // the clock over it.
    StepFor(0.4);
    EXPECT_TRUE(farThing->calls.empty());
    StepFor(0.1);
    EXPECT_EQ(farThing->calls.size(), 1u);
    // Another half second after the last hit was due: a late second hit through one of the unit's
    // other colliders would show up here.
    StepFor(0.5);
    EXPECT_EQ(unit->calls.size(), 1u);
    EXPECT_TRUE(otherThing->calls.empty());
}

TEST_F(DestructionTest, NoRadiusOrNoLayersHitNothing) {
    Engine::BoxCollider* a = Box("A", glm::vec3(1.0f, 0.0f, 0.0f));
    auto* thing = a->Owner()->AddComponent<RecordingCollider>();
    colliders->AddCollidable(a, thing);
    // Two ways to reach nothing, tried on a thing only 1 unit away: first a radius of 0 with the
    // usual mask, then a sufficient radius of 10 with an empty mask. Neither counts as an error,
    // only as a wave with 0 things.
    Explode(glm::vec3(0.0f), 0.0f);
    explosions->mask = 0;
    Explode(glm::vec3(0.0f), 10.0f);
    StepFor(0.2);
    EXPECT_TRUE(thing->calls.empty());
    EXPECT_TRUE(log.Contains("[Explosion process]: 0; "));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DestructionTest, AThingDestroyedDuringTheWaveIsSkipped) {
    Engine::BoxCollider* a = Box("A", glm::vec3(30.0f, 0.0f, 0.0f));
    auto* thing = a->Owner()->AddComponent<RecordingCollider>();
    colliders->AddCollidable(a, thing);
    Explode(glm::vec3(0.0f), 40.0f);
    // The hit is due after 0.3 s (30 units), so the thing goes while its hit is still pending. The
    // recorder is destroyed with it and must not be read afterwards, which is why the test looks
    // at the error count instead.
    world.Destroy(a->Owner());
    StepFor(0.5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DestructionTest, ACrashableTakesDamageBreaksOnceAndIsRestored) {
    CrashableObject* crate = Crate(1);
    auto* mesh = crate->Owner()->GetComponent<RecordingMesh>();
    // A reference of the test's own, because the break moves the model out of the crate. It also
    // lets the test check that the model still exists before looking at it.
    Engine::Ref<Engine::SceneObject> model = crate->crashModels[0];
    // The same hit is passed on in three forms: the mesh gets the damage cut to the whole number 7
    // and a force of ten times the damage, 75, while the hit points lose the full 7.5 and stand at
    // 92.5.
    crate->GetDamage(-1, 7.5f, glm::vec3(0.0f));
    EXPECT_EQ(mesh->damages, (std::vector<int>{7}));
    EXPECT_EQ(mesh->forces, (std::vector<float>{75.0f}));
    EXPECT_FLOAT_EQ(crate->HP()->current, 92.5f);
    // Back to full, so that the ten hits below start from an untouched crate. Each takes 10: nine
    // leave 10 points, and the tenth brings them to 0, the minimum, where the crate breaks.
    crate->HP()->current = 100.0f;
    QorvTest::BusWatcher heard;
    crate->AddSubscriber(&heard);
    // The follower edition's attack: ten hits of a tenth break an untouched crashable.
    for (int hit = 1; hit <= 10; ++hit) {
        // Checked before each hit, so a crate that broke after nine hits would already fail here.
        EXPECT_FALSE(crate->Crashed()) << hit;
        crate->GetDamage(-1, crate->HP()->max / 10.0f, crate->Owner()->Position());
    }
    EXPECT_TRUE(crate->Crashed());
    EXPECT_FALSE(crate->Owner()->ActiveSelf()); // its intact look: the object itself
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->ActiveSelf());
    // The model has left the crate, which is inactive now, and keeps its place in the world: the
    // crate stands at the origin, so the local offset of 0.5 upwards is also the world position.
    EXPECT_EQ(model->Parent(), nullptr);
    EXPECT_EQ(model->Position(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(heard.Count(Message::Destroy), 1u);
    EXPECT_EQ(Get<DestroyType>(heard.received[0].parameters, 0), DestroyType::CrashableObject);
    crate->Death(); // a second death does nothing
    crate->GetDamage(-1, 50.0f, glm::vec3(0.0f));
    EXPECT_EQ(heard.Count(Message::Destroy), 1u);
    // The hangar restores it.
    crashables->Reaction(Message::ToHangar, {});
    // Restoring reverses the break step by step: the crate is active, the model is hidden, back
    // under the crate at its old local offset, and the hit points are full. The message carries no
    // id, so the registry itself has to know which crates to restore.
    EXPECT_FALSE(crate->Crashed());
    EXPECT_TRUE(crate->Owner()->ActiveSelf());
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_EQ(model->Parent(), crate->Owner());
    EXPECT_EQ(model->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(crate->HP()->current, 100.0f);
    crate->Restore(); // an intact crashable: nothing
    EXPECT_TRUE(crate->Owner()->ActiveSelf());
}

TEST_F(DestructionTest, AnExploderCrateGoesToTheExploderService) {
    // The service has to exist before the crate dies, since the death is what looks for it.
    auto* exploder = Create<RecordingExploder>("Exploder");
    CrashableObject* crate = Crate(2, glm::vec3(0.0f), "Exploder");
    // With no other objects listed, the crate's own object is what goes to the service. The
    // recorder does nothing with it, so the crate still being active at the end shows that the
    // break itself leaves hiding it to the service.
    EXPECT_TRUE(crate->disableSceneObjects.empty());
    crate->Death();
    ASSERT_EQ(exploder->calls.size(), 1u);
    EXPECT_EQ(exploder->calls[0], (std::vector<Engine::SceneObject*>{crate->Owner()}));
    EXPECT_TRUE(crate->Owner()->ActiveSelf());
}

TEST_F(DestructionTest, CrashModelsHideAgainAfterTheirDelay) {
    CrashableObject* crate = Crate(3);
    crate->disableCrashModelDelay = 1.0f;
    // An empty entry is reported by the crate's name but does not stop the break: the valid model
    // before it is still shown, and still hidden again once the delay of 1 s is over.
    crate->crashModels.emplace_back(nullptr);
    crate->Death();
    EXPECT_TRUE(log.Contains("'Crate3' contains null crash model!", Engine::LogLevel::Error));
    EXPECT_TRUE(crate->crashModels[0]->ActiveSelf());
    StepFor(1.1);
    EXPECT_FALSE(crate->crashModels[0]->ActiveSelf());
}

TEST_F(DestructionTest, NetworkBreaksComeOnlyFromTheMaster) {
    CrashableObject* crate = Crate(4);
    EXPECT_EQ(crashables->Find(4), crate);
    // Refused twice: first without a sender, then from player 3, who is not the master. A
    // NetSender holds the player's id and whether it is the master, so the -1 in the accepted
    // message is no obstacle.
    crashables->Reaction(Message::DestroyObjectReceive, {4});
    crashables->Reaction(Message::DestroyObjectReceive, {4, NetSender{3, false}});
    EXPECT_FALSE(crate->Crashed());
    crashables->Reaction(Message::DestroyObjectReceive, {4, NetSender{-1, true}});
    EXPECT_TRUE(crate->Crashed());
    // The answer tells whether the id is known, not whether something broke just now: crate 4 is
    // already broken and still gives true, while 9 was never registered.
    EXPECT_TRUE(crashables->DestroyRequest(4));
    EXPECT_FALSE(crashables->DestroyRequest(9));
    // A hangar map forgets them; a battle map does not.
    TestMap battle(MapType::Battle);
    crashables->Reaction(Message::LevelLoaded, {&battle});
    EXPECT_EQ(crashables->Count(), 1u);
    TestMap hangar(MapType::Hangar);
    crashables->Reaction(Message::LevelLoaded, {&hangar});
    EXPECT_EQ(crashables->Count(), 0u);
}

// Both destruction containers forget their objects on the hangar's LevelLoaded and only then; the
// map is the first map among the parameters, wherever it stands.
TEST(MapChecksTest, OnlyAHangarMapCountsAsTheHangarLoaded) {
    TestMap hangar(MapType::Hangar);
    TestMap battle(MapType::Battle);
    // The number 7 is an unrelated parameter. Before a map it must not hide the map, and alone it
    // must not be taken for one.
    const struct {
        const char* name;
        MessageParameters parameters;
        bool hangar;
    } cases[] = {
        {"the hangar", {&hangar}, true},
        {"a battle map", {&battle}, false},
        {"no parameters", {}, false},
        {"a number before the map", {7, &hangar}, true},
        {"a number alone", {7}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MapChecks::HangarLoaded(c.parameters), c.hangar) << c.name;
}

TEST_F(DestructionTest, FracturesFromTheNetworkAreTheMastersAndHeldInRange) {
    auto* fractures = Create<FracturedContainer>("Fractures");
    Step();
    Engine::SceneObject* object = world.CreateObject("Glass");
    auto* mesh = object->AddComponent<RecordingMesh>();
    fractures->AddFracturedObject(mesh);
    fractures->Reaction(Message::FracturedReceive, {5, glm::vec3(1.0f), 50.0f, 2.0f, NetSender{3, false}});
    EXPECT_TRUE(mesh->received.empty());
    // Three messages from the master, two of which arrive. Force and radius of 1e9 are lowered to
    // the registry's own limits, and a force of -5 is raised to 0 while its radius of 3 stays. A
    // point that is not a number cannot be brought into range, so that message is dropped.
    fractures->Reaction(Message::FracturedReceive, {5, glm::vec3(1.0f), 1e9f, 1e9f, NetSender{-1, true}});
    fractures->Reaction(Message::FracturedReceive, {5, glm::vec3(1.0f), -5.0f, 3.0f, NetSender{-1, true}});
    fractures->Reaction(Message::FracturedReceive, {5, glm::vec3(NAN), 5.0f, 3.0f, NetSender{-1, true}});
    // An ASSERT, because the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(mesh->received.size(), 2u);
    EXPECT_FLOAT_EQ(mesh->received[0].force, fractures->maxForce);
    EXPECT_FLOAT_EQ(mesh->received[0].radius, fractures->maxRadius);
    EXPECT_FLOAT_EQ(mesh->received[1].force, 0.0f);
    EXPECT_FLOAT_EQ(mesh->received[1].radius, 3.0f);
    mesh->id = -1;
    fractures->AddFracturedObject(mesh);
    EXPECT_TRUE(log.Contains("Fractured object 'Glass' has '-1' id!!! Recalculate id!", Engine::LogLevel::Error));
}

TEST_F(DestructionTest, AnExplosionBreaksACrashableThroughTheRegistry) {
    // This test does not register the collider by hand; the crate has to be in the colliders
    // registry already for the explosion to reach it. At 2 units the hit is due after 0.02 s, and
    // its 120 damage exceeds the 100 hit points.
    CrashableObject* crate = Crate(6, glm::vec3(0.0f, 0.0f, 2.0f));
    const auto settings = MakeSettings({{SettingName::Radius, 0.0f, 5.0f, 5.0f},
                                        {SettingName::Damage, 0.0f, 120.0f, 120.0f}});
    explosions->Explosion({-1, -1, glm::vec3(0.0f), settings.get()});
    StepFor(0.1);
    EXPECT_TRUE(crate->Crashed());
}

TEST_F(DestructionTest, TheDetonatorThrowsPartsAndPutsThemBackOnTheirLayers) {
    Engine::SceneObject* unit = world.CreateObject("Unit");
    unit->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 10.0f, 10.0f}});
    unit->AddComponent<SingleNetPlayer>()->SetTeamID(1);
    Engine::BoxCollider* arm = Box("Arm", glm::vec3(0.5f, 1.0f, 0.0f), glm::vec3(0.2f), "Unit_Enemy", unit);
    arm->Owner()->SetLocalPosition(glm::vec3(0.5f, 1.0f, 0.0f));
    // Starts disabled, so the test can tell "put back as it was" from "left enabled" after the
    // respawn.
    arm->SetEnabled(false);
    auto* hp = unit->AddComponent<HitPointsSystem>();
    auto* detonator = unit->AddComponent<EFFECTS::Detonator>();
    // The part has to be listed before the Step below, after which the unit is expected to have a
    // child named after the part with " Base" added.
    detonator->parts.emplace_back(arm);
    hp->Init();
    Step();
    ASSERT_NE(unit->FindChild("Arm Base"), nullptr);
    // Exactly the unit's 10 hit points, so it dies at once. The arm is then a loose body: out of
    // the unit, on another layer, with its collider on and a Rigidbody of its own.
    hp->Damage(0, 1, 10.0f);
    EXPECT_NE(arm->Owner()->Parent(), unit);
    EXPECT_EQ(arm->Owner()->Layer(), Layer("Parallel"));
    EXPECT_TRUE(arm->Enabled());
    EXPECT_NE(arm->Owner()->GetComponent<Engine::Rigidbody>(), nullptr);
    StepFor(0.5);
    // The respawn has to undo each of these changes after the arm has been moving for half a
    // second. The Rigidbody must be gone without a further step, or the arm would stay a body of
    // its own under the unit.
    hp->RespawnReceive(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(arm->Owner()->Parent(), unit);
    EXPECT_EQ(arm->Owner()->LocalPosition(), glm::vec3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(arm->Owner()->Layer(), Layer("Unit_Enemy"));
    EXPECT_FALSE(arm->Enabled());
    EXPECT_EQ(arm->Owner()->GetComponent<Engine::Rigidbody>(), nullptr);
}

/// A player's battle data that counts its deaths.
class CountingPlayer : public Engine::Behaviour, public IPlayerData {
public:
    int suicides = 0;
    int ID() const override { return 0; }
    int Weapon() const override { return 0; }
    void SetWeapon(int) override {}
    IDamageHandler* DamageHandler() const override { return nullptr; }
    void Suicide() override { ++suicides; }
};

TEST_F(DestructionTest, ADamageableObjectKillsByItsRule) {
    Engine::SceneObject* player = world.CreateObject("Player");
    auto* data = player->AddComponent<CountingPlayer>();
    // The collider sits on a child and the battle data on its parent, so the damageable object has
    // to search upwards from what touched it.
    Engine::BoxCollider* body = Box("Body", glm::vec3(0.0f), glm::vec3(1.0f), "Player", player);
    Engine::SceneObject* rock = world.CreateObject("Rock");
    rock->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::Speed, 0.0f, 2.0f, 2.0f}});
    auto* body2 = rock->AddComponent<Engine::Rigidbody>();
    auto* damageable = rock->AddComponent<DamageableObject>();
    damageable->rigidbody.Reset(body2);
    damageable->damageType = InteractDamageType::DynamicCollision;
    // The same touch is judged by two rules. Under DynamicCollision the rock's speed of 0 stays
    // below the Speed setting of 2, so the player lives; under StaticCollision the touch alone
    // kills, whatever the speed.
    damageable->OnTouchEnter(*body); // resting: speed 0
    EXPECT_EQ(data->suicides, 0);
    damageable->damageType = InteractDamageType::StaticCollision;
    damageable->OnTouchEnter(*body);
    EXPECT_EQ(data->suicides, 1);
}

} // namespace
} // namespace QorvWeaponsTest
