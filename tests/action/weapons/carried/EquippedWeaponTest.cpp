// A real weapon equipped by the carrier: the catalogue record's numbers reach the weapon through
// its initializer (read once by name, defaults for what the record leaves unset), the weapon keeps
// its record, the hands' clips are set up when asked for, the slot's entity is taken when the
// weapon is made, the catalogue answers by id, and the hit points system feeds the animator system.

#include "tests/action/weapons/WeaponsFixture.h"
#include "tests/action/weapons/carried/CarriedDoubles.h"

#include "action/units/animator/AnimatorSystem.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/carrier/PanelWeapons.h"
#include "action/weapons/carrier/WeaponPoint.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/carrier/WeaponSync.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/data/WeaponEntity.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "action/units/models/Model.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/MeshFilter.h"
#include "core/types/AssetBundleType.h"
#include "core/types/EffectTarget.h"
#include "core/files/JsonParcer.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Qorv;
using namespace QorvWeaponsTest;

// The entity database as far as weapons by id.
class WeaponEntities : public StaticBehaviour, public IEntitiesContainer {
public:
    // The pointers are not owned, so each listed entity has to outlive its use here. The search
    // returns the first entry whose id matches, so of two entries with one id the earlier wins.
    std::vector<WeaponEntity*> weapons;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Entities; }
    // An id that is not listed gives nullptr rather than a failure; the remote unit's test relies
    // on this when it asks for weapon 5 while 4 is listed.
    IWeaponEntity* GetWeaponByID(int32_t id) override {
        for (WeaponEntity* entity : weapons)
            if (entity->ID() == id) return entity;
        return nullptr;
    }
    int32_t GetDefaultWeaponInSlot(WeaponSlot) override { return -1; }
};

// A profile whose primary slot holds one weapon id.
class PrimaryProfile : public QorvCarriedTest::SlotsProfile {
public:
    int32_t primary = -1;
    // Slots other than Primary answer -1 whatever primary holds, so a test can tell a weapon in
    // the wrong slot from one with the wrong id.
    int32_t GetWeaponIdInSlot(WeaponSlot slot) override { return slot == WeaponSlot::Primary ? primary : -1; }
};

class EquippedWeaponTest : public WeaponsFixture {
protected:
    // The order matters to a reader adding set-up: the store and the catalogue are made first, and
    // the unit has its "WeaponContainer" child before the switcher is added to it. The closing
    // step means that a test body begins with these objects already stepped once.
    EquippedWeaponTest() {
        store = Create<JsonParcer>("Json");
        store->debug = false;
        storage = Create<WeaponStorage>("Weapons");
        unit = world.CreateObject("Unit");
        world.CreateObject("WeaponContainer", unit);
        carrier = unit->AddComponent<WeaponSwitcher>();
        Step();
    }

    // It returns void because ASSERT_TRUE needs a void function; a failed save ends this helper,
    // not the calling test. The record is filled from a clone, so the caller's settings object is
    // not the one handed over. The name is both the record's name and the key it is saved under,
    // and a weapon object must carry the same name to be matched with it.
    void SaveRecord(const std::string& name, int32_t id, const std::shared_ptr<Settings>& settings) {
        WeaponSettings record(name);
        record.id = id;
        record.settings->Contact(*settings->Clone());
        ASSERT_TRUE(store->SaveData(record, AssetBundleType::Weapons, name));
    }

    // A weapon model template of the primary slot.
    void WriteModel(const std::string& name) {
        // The name goes in three places: the file name, the template's name and the object's name.
        // "Carbine" gives Models/Weapons/Primary/Carbine.json. It is pasted into the JSON
        // unescaped, so it must hold no quotes or backslashes.
        Write("Models/Weapons/Primary/" + name + ".json",
              R"({"name": ")" + name + R"(", "object": {"id": 1, "name": ")" + name +
                  R"(", "components": [{"type": "ModelWeapon", "weaponClass": 1}]}})");
    }

    // The entity database, listing a primary weapon of that id whose model is "Carbine".
    WeaponEntity& ListedCarbine(int32_t id) {
        // The model written here and prefabBase below must carry the same name, as that is how the
        // entity's model is found. The database receives the address of the fixture's own entity,
        // so a test can go on changing the returned reference, for instance giving it settings,
        // and the database sees the change.
        WriteModel("Carbine");
        listed.id = id;
        listed.slot = WeaponSlot::Primary;
        listed.prefabBase = "Carbine";
        Create<WeaponEntities>("Entities")->weapons = {&listed};
        return listed;
    }

    // A weapon object of that name with its set-up component only.
    Engine::SceneObject* Weapon(const std::string& name) {
        Engine::SceneObject* weapon = world.CreateObject(name);
        // No WeaponBehavior is added here, yet the tests read one right after GetWeapon: equipping
        // the weapon is what brings it about.
        weapon->AddComponent<WeaponInitializer>();
        return weapon;
    }

    // Returns a copy, so changing the result leaves the weapon alone; to alter a weapon's number,
    // go through its settings as the Cage line of the first test does. Nothing is checked for
    // null: the weapon must already be equipped and hold that setting.
    static Clamper Numbers(Engine::SceneObject* weapon, SettingName name) {
        return *weapon->GetComponent<WeaponBehavior>()->SettingsContainer()->GetSettings()->Item(name);
    }

    JsonParcer* store = nullptr;
    WeaponStorage* storage = nullptr;
    Engine::SceneObject* unit = nullptr;
    WeaponSwitcher* carrier = nullptr;
    // Belongs to the fixture because the entity database keeps a bare pointer to it.
    WeaponEntity listed;
};

TEST_F(EquippedWeaponTest, TheRecordReachesTheWeaponOnceByNameWithDefaultsBelowATenth) {
    // Each row is name, minimum, current, maximum. Scope at 0.05 is below a tenth and comes out as
    // 100, while Cooldown at exactly 0.1 is kept. Cage has a current value below its maximum, 3 of
    // 5, to show that both arrive unchanged. Damage is left out altogether and is expected to be
    // filled in as 10, 10, 15.
    SaveRecord("Carbine", 7,
               MakeSettings({{SettingName::RPM, 0.0f, 600.0f, 600.0f},
                             {SettingName::Scope, 0.0f, 0.05f, 0.05f},    // unset: the default
                             {SettingName::Cooldown, 0.0f, 0.1f, 0.1f},   // a tenth is set
                             {SettingName::Ammunition, 0.0f, 0.0f, 0.0f}, // unset
                             {SettingName::Cage, 0.0f, 3.0f, 5.0f}}));
    Engine::SceneObject* first = Weapon("Carbine");
    ASSERT_TRUE(carrier->GetWeapon(first, false));
    Step();

    struct Row {
        SettingName name;
        float min, current, max;
    };
    for (const Row& row : {Row{SettingName::RPM, 0.0f, 600.0f, 600.0f}, Row{SettingName::Scope, 0.0f, 100.0f, 100.0f},
                           Row{SettingName::Cooldown, 0.0f, 0.1f, 0.1f}, Row{SettingName::Ammunition, 0.0f, 42.0f, 42.0f},
                           Row{SettingName::Cage, 0.0f, 3.0f, 5.0f}, Row{SettingName::Damage, 10.0f, 10.0f, 15.0f}}) {
        SCOPED_TRACE(static_cast<int>(row.name));
        const Clamper got = Numbers(first, row.name);
        EXPECT_FLOAT_EQ(got.min, row.min);
        EXPECT_FLOAT_EQ(got.current, row.current);
        EXPECT_FLOAT_EQ(got.max, row.max);
    }
    auto* behaviour = first->GetComponent<WeaponBehavior>();
    ASSERT_NE(behaviour->WeaponData(), nullptr) << "the weapon keeps its catalogue record";
    EXPECT_EQ(behaviour->WeaponData()->Id(), 7);
    EXPECT_EQ(behaviour->type, WeaponType::Ray);
    // The defaults went to the weapon's copy, never into the record.
    IWeaponData* record = storage->GetSettings("Carbine");
    EXPECT_FLOAT_EQ(record->Settings()->Item(SettingName::Scope)->max, 0.05f);

    // A second carbine is served the same record without reading again, and gets numbers of its own.
    std::filesystem::remove(Engine::Files::Root() / "assetbundles" / "Weapons" / "json" / "weapons" / "Carbine.json");
    Engine::SceneObject* second = Weapon("Carbine");
    ASSERT_TRUE(carrier->GetWeapon(second, false));
    EXPECT_EQ(storage->Loaded().size(), 1u);
    EXPECT_EQ(second->GetComponent<WeaponBehavior>()->WeaponData(), record);
    // Written through the first weapon's live settings, not through Numbers, which would change a
    // copy. The second still reading 3 shows that the two weapons share a record but not their
    // numbers.
    first->GetComponent<WeaponBehavior>()->SettingsContainer()->GetSettings()->Item(SettingName::Cage)->current = 0.0f;
    EXPECT_FLOAT_EQ(Numbers(second, SettingName::Cage).current, 3.0f);

    // By id: the records read so far, then the designer list; an unknown id is none.
    WeaponSettings designer("Launcher");
    designer.id = 9;
    // The designer record is moved into the list, so from here on it is reached through the
    // storage and not through the local variable.
    storage->weapons.push_back(std::move(designer));
    EXPECT_EQ(storage->GetWeaponData(7), record);
    ASSERT_NE(storage->GetWeaponData(9), nullptr);
    EXPECT_EQ(storage->GetWeaponData(9)->Name(), "Launcher");
    EXPECT_EQ(storage->GetWeaponData(11), nullptr);
}

TEST_F(EquippedWeaponTest, AWeaponWithoutARecordKeepsItsOwnNumbersAndTheHandsAreSetUpWhenAsked) {
    // No record is saved under this name, so the lookup fails and logs an error, but the weapon is
    // still taken. Its own RPM of 60 survives, and the Cage it lacks is filled with the default of
    // 7.
    Engine::SceneObject* weapon = Weapon("Prototype");
    weapon->AddComponent<SettingsContainer>()->SetSetting(SettingName::RPM, std::make_shared<Clamper>(0.0f, 60.0f, 60.0f));
    // Set before GetWeapon, because the set-up that reads it runs inside that call. The second
    // weapon below leaves the flag alone and gets no hands.
    weapon->GetComponent<WeaponInitializer>()->needAnimation = true;
    ASSERT_TRUE(carrier->GetWeapon(weapon, false));
    EXPECT_TRUE(log.Contains("Weapon 'Prototype' is NULL!", Engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(Numbers(weapon, SettingName::RPM).current, 60.0f);
    EXPECT_FLOAT_EQ(Numbers(weapon, SettingName::Cage).max, 7.0f);
    EXPECT_EQ(weapon->GetComponent<WeaponBehavior>()->WeaponData(), nullptr);
    EXPECT_NE(weapon->GetComponent<HandsAnimation>(), nullptr);

    Engine::SceneObject* plain = Weapon("Prototype");
    ASSERT_TRUE(carrier->GetWeapon(plain, false));
    EXPECT_EQ(plain->GetComponent<HandsAnimation>(), nullptr);
}

TEST_F(EquippedWeaponTest, AWeaponMadeTakesTheNumbersOfTheEntityInItsProfileSlot) {
    auto* profile = Create<PrimaryProfile>("Profile");
    WeaponEntity& rifle = ListedCarbine(12);
    rifle.SetSettings(MakeSettings({{SettingName::Damage, 30.0f, 30.0f, 40.0f}}));

    struct Row {
        int32_t primary;
        int slot;
        float damage; // 0: the holder keeps its own (none)
    };
    // The first row matches: the profile names 12 and the database lists 12. In the second, slot 2
    // is not the primary one, so the profile answers -1. In the third the profile names 13, which
    // the database does not list.
    for (const Row& row : {Row{12, 1, 30.0f}, Row{12, 2, 0.0f}, Row{13, 1, 0.0f}}) {
        // Rows are told apart in a failure as 121, 122 and 131.
        SCOPED_TRACE(row.primary * 10 + row.slot);
        profile->primary = row.primary;
        Engine::SceneObject* weapon = world.CreateObject("Rifle");
        // The object stays inactive while its components are added, so slot and modelPoint are set
        // before the weapon wakes. Activating it does the work, and the results are checked at
        // once, without a step.
        weapon->SetActive(false);
        weapon->AddComponent<SettingsContainer>();
        auto* point = world.CreateObject("Point", weapon)->AddComponent<WeaponPoint>();
        auto* behaviour = weapon->AddComponent<WeaponBehavior>();
        behaviour->slot = row.slot;
        behaviour->modelPoint.Reset(point);
        weapon->SetActive(true);
        EXPECT_FLOAT_EQ(weapon->GetComponent<SettingsContainer>()->GetSettings()->Item(SettingName::Damage)->current,
                        row.damage);
        // The entity's model is shown at the weapon's point.
        EXPECT_EQ(point->CurrentModel() != nullptr, row.damage > 0.0f);
    }
}

TEST_F(EquippedWeaponTest, ARemoteUnitsWeaponIsShownByIdAndFlashesOnAttack) {
    ListedCarbine(4);
    Engine::SceneObject* remote = world.CreateObject("Remote");
    auto* sync = remote->AddComponent<WeaponSync>();
    QorvTest::BusWatcher heard;
    sync->AddSubscriber(&heard);

    // Two refusals come before the success: first there is no point to show the weapon at, then id
    // 5 is unknown. Both log an error and leave the current weapon at -1, so the later request for
    // 4 is not mistaken for a repeat.
    sync->SetWeaponId(4);
    EXPECT_TRUE(log.Contains("Remote has not point for weapon!", Engine::LogLevel::Error));
    EXPECT_EQ(sync->CurrentWeapon(), -1);
    auto* point = world.CreateObject("Hand", remote)->AddComponent<WeaponPoint>();
    sync->weaponPoint.Reset(point);
    sync->SetWeaponId(5);
    EXPECT_TRUE(log.Contains("Entity id '5' was not found!", Engine::LogLevel::Error));
    EXPECT_EQ(sync->CurrentWeapon(), -1);

    sync->SetWeaponId(4);
    ASSERT_NE(point->CurrentModel(), nullptr);
    EXPECT_EQ(sync->CurrentWeapon(), 4);
    ASSERT_EQ(heard.Count(Message::ModelInstantiated), 1u);
    sync->SetWeaponId(4); // already shown: nothing
    EXPECT_EQ(heard.Count(Message::ModelInstantiated), 1u);

    // Clears the earlier ModelInstantiated message, so the count of two and the order, effect
    // before sound, belong to the attack alone.
    heard.received.clear();
    sync->Attack();
    ASSERT_EQ(heard.received.size(), 2u);
    EXPECT_EQ(heard.received[0].message, Message::EffectRequest);
    EXPECT_EQ(heard.received[1].message, Message::SoundRequest);
    EXPECT_EQ(ExtensionMethods::Get<EffectTarget>(heard.received[1].parameters, 0), EffectTarget::Shot);
}

TEST_F(EquippedWeaponTest, TheBattleListShowsEachWeaponOnceAndIgnoresEntities) {
    Engine::SceneObject* pistol = Weapon("Pistol");
    ASSERT_TRUE(carrier->GetWeapon(pistol, false));
    auto* panel = world.CreateObject("Panel")->AddComponent<PanelWeapons>();
    Step();
    auto* weapon = pistol->GetComponent<WeaponBehavior>();
    WeaponEntity entity;
    // The same weapon is announced twice and then a bare entity, so three messages must leave one
    // entry.
    for (const MessageParameters& announced :
         {MessageParameters{weapon}, MessageParameters{weapon}, MessageParameters{&entity}})
        panel->Reaction(Message::WeaponChase, announced);
    ASSERT_EQ(panel->Weapons().size(), 1u);
    EXPECT_EQ(panel->Weapons()[0].Get(), weapon);
}

TEST_F(EquippedWeaponTest, APreparedWeaponCollidesByItsChildsMeshWithTheLoadersMaterial) {
    auto* loader = Create<WeaponsLoader>("Loader");
    Engine::PhysicsMaterial rubber("Rubber");
    // The material is given before the model is prepared, since the collider receives it during
    // that call.
    loader->physicMaterial.Set(&rubber);
    Engine::SceneObject* weapon = Weapon("Carbine");
    // The mesh sits on the child and not on the weapon itself, so the test can tell which of the
    // two objects gets the collider.
    Engine::SceneObject* body = world.CreateObject("Body", weapon);
    body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::Create(Engine::PrimitiveType::Cube));
    loader->PrepareModelToSpawn(weapon);
    auto* collider = body->GetComponent<Engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->Convex());
    EXPECT_EQ(collider->SharedMaterial(), &rubber);
    EXPECT_EQ(weapon->GetComponent<Engine::MeshCollider>(), nullptr) << "the model itself has no mesh";
}

TEST_F(EquippedWeaponTest, TheHitPointsSystemFeedsTheUnitsAnimatorSystem) {
    Engine::SceneObject* soldier = world.CreateObject("Soldier");
    soldier->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 100.0f, 100.0f}});
    // The test never subscribes the animator system itself; the link has to come from the hit
    // points system's set-up. Counting exactly one also catches a double subscription.
    auto* animatorSystem = soldier->AddComponent<AnimatorSystem>();
    auto* hp = soldier->AddComponent<HitPointsSystem>();
    hp->Init();
    Step();
    const std::vector<ISubscriber*> heard = hp->Subscribers();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), static_cast<ISubscriber*>(animatorSystem)), 1);
}

} // namespace
