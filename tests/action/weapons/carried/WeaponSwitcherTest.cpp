/*
 * Tests how a unit picks weapons up, carries them and switches between them. MakeUnit builds a
 * unit with a container under its body and Weapon places a weapon in the world; GetWeapon then
 * hangs it in the container, sets it up from the record stored under its object name and makes it
 * current, and wheel messages from the input service move the current index. Outcomes are read
 * from the scene tree, the calls the doubles recorded, and the subscriber lists of the input and
 * UI services. The records are written in SetUp, before a weapon can be taken.
 */
#include "tests/action/units/ActionDoubles.h"
#include "tests/action/weapons/carried/CarriedDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/Axis.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponStorage.h"
#include "core/types/AssetBundleType.h"
#include "core/files/JsonParcer.h"
#include "core/bus/MessageParameters.h"
#include "data/settings/Clamper.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using QorvActionTest::RecordingController;
using QorvCarriedTest::RecordingWeapon;
using QorvCarriedTest::TestInventory;
using QorvCarriedTest::TestItem;
using QorvTest::TestService;

namespace {

// Compares addresses only, so the pointer looked for is not dereferenced.
bool Holds(const std::vector<ISubscriber*>& subscribers, const ISubscriber* one) {
    return std::find(subscribers.begin(), subscribers.end(), one) != subscribers.end();
}

// The weapon records of "Rifle", "Pistol" and "Shotgun" in the store, the input and UI services,
// and units made on demand: "<name>" with a controller and a switcher, and a "WeaponContainer"
// under its body.
class WeaponSwitcherTest : public QorvTest::CoreFixture {
protected:
    struct Unit {
        Engine::SceneObject* object = nullptr;
        Engine::SceneObject* container = nullptr;
        RecordingController* controller = nullptr;
        WeaponSwitcher* switcher = nullptr;
        TestInventory* inventory = nullptr;
    };

    void SetUp() override {
        auto* store = Create<JsonParcer>("Json");
        store->debug = false;
        // Serves as damage and as id, which keeps the records apart: Rifle gets 10, Pistol 20 and
        // Shotgun 30.
        float damage = 10.0f;
        for (const std::string name : {"Rifle", "Pistol", "Shotgun"}) {
            WeaponSettings record(name);
            record.id = static_cast<int32_t>(damage);
            record.settings->Set(SettingName::Damage, std::make_shared<Clamper>(0.0f, damage, damage));
            store->SaveData(record, AssetBundleType::Weapons, name);
            damage += 10.0f;
        }
        storage = Create<WeaponStorage>("Weapons");
        input = Create<TestService>("Input", StaticType::Input);
        ui = Create<TestService>("UI", StaticType::UI);
    }

    Unit MakeUnit(const std::string& name, bool mine, bool withInventory) {
        Unit unit;
        unit.object = world.CreateObject(name);
        Engine::SceneObject* body = world.CreateObject("Body", unit.object);
        unit.container = world.CreateObject("WeaponContainer", body);
        unit.controller = unit.object->AddComponent<RecordingController>();
        // Ownership and the optional inventory are set up before the switcher is added and the
        // world steps, so the switcher starts on a complete unit. Without an inventory the pointer
        // in Unit stays null.
        unit.controller->mine = mine;
        if (withInventory) unit.inventory = unit.object->AddComponent<TestInventory>();
        unit.switcher = unit.object->AddComponent<WeaponSwitcher>();
        Step();
        return unit;
    }

    /// A weapon lying in the world: its behaviour with a recording set-up and an inventory item.
    RecordingWeapon* Weapon(const std::string& name) {
        // The object's name is the key of the weapon's record, so a name that is not in the store
        // gives a weapon without one.
        Engine::SceneObject* object = world.CreateObject(name);
        // Position and scale differ from the defaults, so that a test can see the pick-up reset
        // them to 0 and 1.
        object->SetLocalPosition({4.0f, 0.0f, 2.0f});
        object->SetLocalScale(glm::vec3(2.0f));
        object->AddComponent<TestItem>();
        return object->AddComponent<RecordingWeapon>();
    }

    static std::vector<std::string> Carried(const WeaponSwitcher& switcher) {
        std::vector<std::string> names;
        // An empty entry shows as a dash, so a gap in the list fails a comparison instead of being
        // dereferenced.
        for (const auto& weapon : switcher.Weapons()) names.push_back(weapon ? weapon->Name() : "-");
        return names;
    }

    size_t WeaponChases() const {
        size_t n = 0;
        for (const auto& r : ui->received) n += r.message == Message::WeaponChase ? 1 : 0;
        return n;
    }

    WeaponStorage* storage = nullptr;
    TestService* input = nullptr;
    TestService* ui = nullptr;
    Engine::TempDataFolder data;
};

TEST_F(WeaponSwitcherTest, ATakenWeaponHangsAtTheContainerAndIsSetUpFromItsRecord) {
    Unit unit = MakeUnit("Player", true, true);
    RecordingWeapon* rifle = Weapon("Rifle");
    ASSERT_TRUE(unit.switcher->GetWeapon(rifle->Owner(), false));

    Engine::SceneObject* object = rifle->Owner();
    EXPECT_EQ(object->Parent(), unit.container);
    EXPECT_EQ(object->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(object->LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(unit.inventory->items.size(), 1u);

    // The order matters as well as the calls: inventory and settings have to be there when init
    // runs.
    EXPECT_EQ(rifle->calls, (std::vector<std::string>{"inventory", "settings", "init"}));
    EXPECT_EQ(rifle->inventory, unit.inventory);
    EXPECT_EQ(rifle->weaponType, WeaponType::Ray);
    EXPECT_EQ(rifle->hitType, HitType::Bullet);
    ASSERT_NE(rifle->settings, nullptr);
    EXPECT_FLOAT_EQ(rifle->settings->Item(SettingName::Damage)->current, 10.0f);
    // A copy: the weapon's numbers are its own.
    EXPECT_NE(rifle->settings.get(), storage->GetSettings("Rifle")->Settings());
    // Unlike the settings, the record itself is shared: the weapon points at the very object the
    // storage keeps.
    EXPECT_EQ(rifle->data, storage->GetSettings("Rifle"));

    EXPECT_EQ(unit.switcher->CurrentWeapon(), rifle);
    EXPECT_EQ(unit.switcher->CurrentIndex(), 0);
    EXPECT_TRUE(Holds(input->Subscribers(), rifle));
    EXPECT_TRUE(Holds(ui->Subscribers(), rifle));
    // Stops the test if nothing was announced, since back() on an empty list is undefined.
    ASSERT_EQ(WeaponChases(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<IWeaponBehaviour*>(ui->received.back().parameters, 0), rifle);
}

TEST_F(WeaponSwitcherTest, AnotherPlayersUnitKeepsItsWeaponOffTheInputAndTheScreen) {
    // Here mine is false. The weapon is carried and current as usual, but it is not subscribed to
    // the input and the UI hears of no change.
    Unit unit = MakeUnit("Remote", false, false);
    RecordingWeapon* rifle = Weapon("Rifle");
    ASSERT_TRUE(unit.switcher->GetWeapon(rifle->Owner(), false));
    EXPECT_EQ(unit.switcher->CurrentWeapon(), rifle);
    EXPECT_FALSE(Holds(input->Subscribers(), rifle));
    EXPECT_EQ(WeaponChases(), 0u);
}

TEST_F(WeaponSwitcherTest, TakingWithAndWithoutForce) {
    struct Case {
        bool force;
        std::vector<std::string> carried;
        bool oldActive;
    };
    // Without force the rifle stays in the list and is switched off. With force the pistol takes
    // its place, and the rifle is let go and stays active in the world. In both cases it stops
    // listening to the input.
    for (const Case& c : {Case{false, {"Rifle", "Pistol"}, false}, Case{true, {"Pistol"}, true}}) {
        Unit unit = MakeUnit("Player", true, false);
        RecordingWeapon* rifle = Weapon("Rifle");
        RecordingWeapon* pistol = Weapon("Pistol");
        unit.switcher->GetWeapon(rifle->Owner(), false);
        ASSERT_TRUE(unit.switcher->GetWeapon(pistol->Owner(), c.force));
        EXPECT_EQ(Carried(*unit.switcher), c.carried) << c.force;
        EXPECT_EQ(rifle->Owner()->ActiveSelf(), c.oldActive) << c.force;
        EXPECT_FALSE(Holds(input->Subscribers(), rifle)) << c.force;
        EXPECT_EQ(unit.switcher->CurrentWeapon(), pistol);

        // The weapon in hand taken again: not listed twice, still current, nothing else moves.
        ASSERT_TRUE(unit.switcher->GetWeapon(pistol->Owner(), true));
        EXPECT_EQ(Carried(*unit.switcher), c.carried) << c.force;
        EXPECT_EQ(unit.switcher->CurrentWeapon(), pistol);
        world.Destroy(unit.object);
        // Destroyed separately, because in the forced round the rifle no longer belongs to the
        // unit and would remain for later rounds.
        world.Destroy(rifle->Owner());
        Step();
    }
}

TEST_F(WeaponSwitcherTest, AWeaponTheInventoryRefusesIsNotTaken) {
    Unit unit = MakeUnit("Player", true, true);
    RecordingWeapon* rifle = Weapon("Rifle");
    unit.switcher->GetWeapon(rifle->Owner(), false);
    unit.inventory->accept = false;
    RecordingWeapon* pistol = Weapon("Pistol");
    // The inventory is asked before anything is changed, so a refusal leaves the pistol without a
    // parent or set-up calls and the rifle still active in hand.
    EXPECT_FALSE(unit.switcher->GetWeapon(pistol->Owner(), false));
    EXPECT_EQ(Carried(*unit.switcher), (std::vector<std::string>{"Rifle"}));
    EXPECT_EQ(pistol->Owner()->Parent(), nullptr);
    EXPECT_TRUE(pistol->calls.empty());
    EXPECT_EQ(unit.switcher->CurrentWeapon(), rifle);
    EXPECT_TRUE(rifle->Owner()->ActiveSelf());
    // One entry for each request, the refused one included, with the force flag passed on
    // unchanged.
    EXPECT_EQ(unit.inventory->forces, (std::vector<bool>{false, false}));
}

TEST_F(WeaponSwitcherTest, AForcedPickUpLetsGoOfTheWeaponTheInventoryDropped) {
    // The slot holds two; the inventory makes room by dropping the item it took last (the
    // pistol), while the rifle is in hand. The carrier must let go of the pistol too, or the
    // rifle would lie in the world while the inventory still counts it.
    Unit unit = MakeUnit("Player", true, true);
    RecordingWeapon* rifle = Weapon("Rifle");
    RecordingWeapon* pistol = Weapon("Pistol");
    RecordingWeapon* shotgun = Weapon("Shotgun");
    unit.switcher->GetWeapon(rifle->Owner(), false);
    unit.switcher->GetWeapon(pistol->Owner(), false);
    // An upward turn from index 1 goes to index 0. This puts the rifle in hand while the pistol is
    // still the item taken last, so the two rules for what to drop would pick different weapons.
    unit.switcher->ChangeWeapon(0.1f);
    ASSERT_EQ(unit.switcher->CurrentWeapon(), rifle);

    // Two items fill the slot, so the inventory drops the pistol and the list goes from {Rifle,
    // Pistol} to {Rifle, Shotgun}. The rifle is only put away: it keeps its parent and turns
    // inactive.
    ASSERT_TRUE(unit.switcher->GetWeapon(shotgun->Owner(), true));
    EXPECT_EQ(Carried(*unit.switcher), (std::vector<std::string>{"Rifle", "Shotgun"}));
    EXPECT_EQ(unit.switcher->CurrentWeapon(), shotgun);
    EXPECT_EQ(pistol->Owner()->Parent(), nullptr);
    EXPECT_EQ(rifle->Owner()->Parent(), unit.container);
    EXPECT_FALSE(rifle->Owner()->ActiveSelf());
    ASSERT_EQ(unit.inventory->items.size(), 2u);
    EXPECT_EQ(unit.inventory->items[0], rifle->Owner()->GetComponent<TestItem>());

    // With room in the slot nothing is let go: the inventory keeps every item.
    unit.inventory->capacity = 5;
    // A second object with the name Pistol: it uses the same record as the first but is a weapon
    // of its own.
    RecordingWeapon* spare = Weapon("Pistol");
    ASSERT_TRUE(unit.switcher->GetWeapon(spare->Owner(), true));
    // Force alone does not remove a weapon when there is an inventory; what it drops decides. With
    // a capacity of 5 all three stay.
    EXPECT_EQ(Carried(*unit.switcher), (std::vector<std::string>{"Rifle", "Shotgun", "Pistol"}));
    EXPECT_FALSE(shotgun->Owner()->ActiveSelf());
}

TEST_F(WeaponSwitcherTest, TheWheelGoesUpToThePreviousWeaponAndDownToTheNext) {
    Unit unit = MakeUnit("Player", true, false);
    std::vector<RecordingWeapon*> carried;
    for (const std::string name : {"Rifle", "Pistol", "Shotgun"}) {
        carried.push_back(Weapon(name));
        unit.switcher->GetWeapon(carried.back()->Owner(), false);
    }
    // Each pick-up becomes current, so the last of three leaves the index at 2, the start of the
    // trace below.
    ASSERT_EQ(unit.switcher->CurrentIndex(), 2);
    struct Case {
        float wheel;
        int current;
    };
    // From index 2, -0.1 goes to the next and wraps to 0, 0.1 goes back and wraps to 2, and
    // another 0.1 gives 1. Turns of 0.04 and -0.05 are too small and leave it there.
    for (const Case& c : {Case{-0.1f, 0}, Case{0.1f, 2}, Case{0.1f, 1}, Case{0.04f, 1}, Case{-0.05f, 1}}) {
        input->Event(Message::Axis, {Axis::Mouse_Scroll, c.wheel});
        EXPECT_EQ(unit.switcher->CurrentIndex(), c.current) << c.wheel;
        // Exactly one carried weapon is active after each turn, including the turns that change
        // nothing.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(carried[static_cast<size_t>(i)]->Owner()->ActiveSelf(), i == c.current);
    }
    EXPECT_EQ(unit.switcher->CurrentWeapon(), carried[1]);
    // The input subscription moves along with the current weapon, so the ones put away do not
    // react to it.
    EXPECT_TRUE(Holds(input->Subscribers(), carried[1]));
    EXPECT_FALSE(Holds(input->Subscribers(), carried[0]));
    EXPECT_FALSE(Holds(input->Subscribers(), carried[2]));
    // Other axes do not switch.
    input->Event(Message::Axis, {Axis::Horizontal, 1.0f});
    EXPECT_EQ(unit.switcher->CurrentIndex(), 1);
}

TEST_F(WeaponSwitcherTest, OnlyTheLocallyControlledUnitSwitchesOnTheWheel) {
    Unit mine = MakeUnit("Player", true, false);
    Unit bot = MakeUnit("Bot", false, false);
    for (Unit* unit : {&mine, &bot})
        for (const std::string name : {"Rifle", "Pistol"}) unit->switcher->GetWeapon(Weapon(name)->Owner(), false);
    // Both units stand at index 1 and the same message is sent to both; only the one with mine set
    // moves to 0.
    input->Event(Message::Axis, {Axis::Mouse_Scroll, 0.1f});
    EXPECT_EQ(mine.switcher->CurrentIndex(), 0);
    EXPECT_EQ(bot.switcher->CurrentIndex(), 1);
}

TEST_F(WeaponSwitcherTest, WithoutARecordTheWeaponKeepsItsOwnSettings) {
    Unit unit = MakeUnit("Player", true, false);
    RecordingWeapon* odd = Weapon("Unlisted");
    ASSERT_TRUE(unit.switcher->GetWeapon(odd->Owner(), false));
    // The settings call is left out, yet init still runs and the pick-up succeeds. A missing
    // record costs only the stored numbers.
    EXPECT_EQ(odd->calls, (std::vector<std::string>{"inventory", "init"}));
    EXPECT_EQ(odd->data, nullptr);
    EXPECT_TRUE(log.Contains("Weapon 'Unlisted' is NULL!", Engine::LogLevel::Error));
}

TEST_F(WeaponSwitcherTest, IsMineWithoutAControllerIsFalseAndReported) {
    // A bare object with a switcher and no controller, so there is nothing to ask about ownership;
    // the answer falls back to false and the log names the object.
    Engine::SceneObject* object = world.CreateObject("Crate");
    auto* switcher = object->AddComponent<WeaponSwitcher>();
    Step();
    EXPECT_FALSE(switcher->IsMine());
    EXPECT_TRUE(log.Contains("Unit Controller is NULL! Crate", Engine::LogLevel::Error));
    // A null object is turned down with false, even on a switcher that has no controller.
    EXPECT_FALSE(switcher->GetWeapon(nullptr, false));
}

} // namespace
