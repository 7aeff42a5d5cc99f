// Pick-ups: weapons taken by a unit's carrier within its inventory's rules, bonuses that give
// impacts, and the bonus settings service over the per-object JSON store.

#include "tests/action/weapons/inventory/WeaponDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/weapons/interactive/InteractiveBehavior.h"
#include "action/weapons/interactive/InteractiveContainer.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "action/weapons/pickups/ObjectRotation.h"
#include "action/weapons/pickups/PickUpBonus.h"
#include "action/weapons/pickups/PickUpStorage.h"
#include "action/weapons/pickups/PickUpWeapon.h"
#include "action/weapons/data/RecordName.h"
#include "core/types/EffectTarget.h"
#include "core/files/JsonParcer.h"
#include "core/routines/Routines.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;
using namespace QorvActionTest;
using Engine::LogLevel;

// SetUp creates the store, the routines and the impact factory before any bonus, then a unit that
// can carry weapons. Tests on bonuses add the numbers and the buff interactor themselves, since
// some of them depend on what the unit has.
class PickUpTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Create<JsonParcer>("Store")->debug = false;
        Create<Routines>("Routines");
        Create<ImpactFactory>("Factory");
        unit = world.CreateObject("Unit");
        unitCollider = unit->AddComponent<Engine::CapsuleCollider>();
        controller = unit->AddComponent<RecordingController>();
        inventory = unit->AddComponent<Inventory>();
        inventory->Init();
        carrier = unit->AddComponent<InventoryCarrier>();
    }

    /// A weapon lying in the world: a trigger, a body, an inventory item of a primary weapon.
    PickUpWeapon* Weapon(const std::string& name, int id) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        object->AddComponent<Engine::Rigidbody>();
        auto* item = object->AddComponent<InventoryItem>();
        item->itemType = ItemShopType::ItemPrimary;
        item->weight = 10;
        item->id = id;
        return object->AddComponent<PickUpWeapon>();
    }

    // Builds a bonus record with a single setting. The share is a fraction of the unit's maximum:
    // 0.5 on a speed that goes up to 10 adds 5. All three numbers of the clamper are the share, so
    // its current value is the share itself.
    std::shared_ptr<PickUpSettings> Record(const std::string& name, ImpactType type, SettingName setting, float share) {
        auto record = std::make_shared<PickUpSettings>();
        record->name = name;
        record->type = type;
        record->interactor = BuffInteractorType::Unit;
        record->settings->Set(setting, std::make_shared<Clamper>(share, share, share));
        return record;
    }

    // Fixture members are built before SetUp runs, so the temporary folder is in place before the
    // store is created, and the records it writes land below this folder.
    Engine::TempDataFolder data;
    Engine::SceneObject* unit = nullptr;
    Engine::Collider* unitCollider = nullptr;
    RecordingController* controller = nullptr;
    Inventory* inventory = nullptr;
    InventoryCarrier* carrier = nullptr;
    QorvTest::BusWatcher watcher;
};

TEST_F(PickUpTest, ATouchAsksWithoutForceAndTheUnitLoadersHandOverWithForce) {
    // The first two weapons go straight into the inventory, past the carrier. They fill both
    // primary places while the carrier's list of requests stays empty, so the single request
    // counted below is the touch.
    ASSERT_TRUE(inventory->TrySetItem(Weapon("A", 1)->Owner()->GetComponent<InventoryItem>(), false));
    ASSERT_TRUE(inventory->TrySetItem(Weapon("B", 2)->Owner()->GetComponent<InventoryItem>(), false));
    PickUpWeapon* third = Weapon("C", 3);
    third->AddSubscriber(&watcher);
    Step();

    // Called directly, so the test does not depend on physics. The slot is full and a touch does
    // not force, so the weapon must stay as it lay: no message, collider on, no parent.
    third->OnTouchEnter(*unitCollider);
    ASSERT_EQ(carrier->asked.size(), 1u);
    EXPECT_FALSE(carrier->asked[0].second);
    EXPECT_TRUE(watcher.received.empty());
    EXPECT_TRUE(third->Collider()->Enabled());
    EXPECT_EQ(third->Owner()->Parent(), nullptr);

    // Handing the weapon over to a controller asks with force, so the full slot makes room and the
    // same weapon is now taken.
    EXPECT_TRUE(third->Interact(controller));
    EXPECT_TRUE(carrier->asked.back().second);
    EXPECT_EQ(third->Owner()->Parent(), unit);
    // Taken: the carrier switched it off.
    EXPECT_FALSE(third->Collider()->Enabled());
    EXPECT_TRUE(third->Owner()->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(log.Contains("[<color=green>C</color>] Interact: [<color=cyan>Unit</color>], Force: "
                             "[<color=white>True</color>]"));
}

TEST_F(PickUpTest, ATouchWithoutACarrierDoesNothing) {
    PickUpWeapon* weapon = Weapon("Rifle", 1);
    weapon->AddSubscriber(&watcher);
    Engine::SceneObject* crate = world.CreateObject("Crate");
    // A crate has no carrier to ask. The answer is false and nothing is announced, so no pick-up
    // effect is requested for mere contact.
    EXPECT_FALSE(weapon->Interact(*crate->AddComponent<Engine::BoxCollider>()));
    EXPECT_TRUE(watcher.received.empty());
}

TEST_F(PickUpTest, ATakenTouchAnnouncesItselfAndDroppingTheItemSwitchesThePickUpOnAgain) {
    PickUpWeapon* weapon = Weapon("Rifle", 1);
    auto* spin = weapon->Owner()->AddComponent<ObjectRotation>();
    spin->SetAxis(0.0f, 5.0f, 0.0f);
    auto* interactive = weapon->Owner()->AddComponent<INTERACTIVES::InteractiveBehavior>();
    auto* service = Create<INTERACTIVES::InteractiveContainer>("Interactives");
    weapon->AddSubscriber(&watcher);
    Step();
    // The starting point for the counts below: the weapon is listed once before it is touched.
    ASSERT_EQ(service->Interactives().size(), 1u);

    weapon->OnTouchEnter(*unitCollider);
    // The order is part of the rule: the pick-up is announced first and the effect asked for
    // second.
    EXPECT_EQ(watcher.Messages(), (std::vector<Message>{Message::PickedUp, Message::EffectRequest}));
    EXPECT_EQ(ExtensionMethods::Get<EffectTarget>(watcher.received[1].parameters, 0), EffectTarget::PickUp);
    EXPECT_FALSE(spin->Enabled());
    // A carried weapon must not be offered for use, so taking it also withdraws its interactive
    // from the service's list.
    EXPECT_FALSE(interactive->Interactable());
    EXPECT_TRUE(service->Interactives().empty());

    // Dropped from the inventory: back on the ground, collectable and usable again, listed once.
    inventory->DropItem(weapon->Owner()->GetComponent<InventoryItem>());
    EXPECT_EQ(weapon->Owner()->Parent(), nullptr);
    EXPECT_TRUE(weapon->Collider()->Enabled());
    EXPECT_FALSE(weapon->Owner()->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(interactive->Interactable());
    // The weapon already lies on the ground, so this second drop must change nothing. In
    // particular it must not list the interactive twice.
    weapon->Drop();
    EXPECT_EQ(service->Interactives().size(), 1u);
}

TEST_F(PickUpTest, ATimedBonusFromTheStoreBuffsTheUnitAndExpires) {
    auto* numbers = unit->AddComponent<NumbersHolder>();
    numbers->settings->Set(SettingName::Speed, std::make_shared<Clamper>(0.0f, 4.0f, 10.0f));
    auto* buffs = unit->AddComponent<UnitBuffInteractor>();

    // The bonus starts before the service: the service writes its records at the first lookup.
    Engine::SceneObject* object = world.CreateObject("SpeedBonus");
    object->AddComponent<NumbersHolder>();
    object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    auto* bonus = object->AddComponent<PickUpBonus>();
    auto* storage = Create<PickUpStorage>("Storage");
    auto record = Record("SpeedBonus", ImpactType::Timer, SettingName::Speed, 0.5f);
    // The current value of 2 is the length of the buff in seconds.
    record->settings->Set(SettingName::Duration, std::make_shared<Clamper>(0.0f, 2.0f, 2.0f));
    storage->settings.push_back(record);
    Step();
    EXPECT_EQ(bonus->type, ImpactType::Timer);
    EXPECT_EQ(bonus->interactorType, BuffInteractorType::Unit);
    // The record's name becomes the file name, which is why names are checked before they are
    // used.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "assetbundles/PickUps/json/pickups/SpeedBonus.json"));

    bonus->OnTouchEnter(*unitCollider);
    EXPECT_EQ(buffs->impacts, 1);
    // The speed was 4 of at most 10, and the share of 0.5 adds 5, which gives 9.
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 9.0f);
    EXPECT_FALSE(object->ActiveSelf());
    // At 60 steps to a second the buff is half over here and must still hold. The 62 steps after
    // that pass its end at step 120 with two to spare.
    Step(60);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 9.0f);
    Step(62);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 4.0f);
}

TEST_F(PickUpTest, ABonusOfItsOwnKindReadsNoRecordAndNeedsABuffInteractorOfItsKind) {
    auto* numbers = unit->AddComponent<NumbersHolder>();
    numbers->settings->Set(SettingName::HP, std::make_shared<Clamper>(0.0f, 50.0f, 100.0f));
    auto* buffs = unit->AddComponent<UnitBuffInteractor>();
    buffs->type = BuffInteractorType::Weapon;

    auto* storage = Create<PickUpStorage>("Storage");
    // The record bears the bonus object's own name but holds speed instead of health. If it were
    // read by mistake, the speed would change and the health would not.
    storage->settings.push_back(Record("Medkit", ImpactType::Permanent, SettingName::Speed, 0.9f));
    Engine::SceneObject* object = world.CreateObject("Medkit");
    object->AddComponent<NumbersHolder>()->settings->Set(SettingName::HP, std::make_shared<Clamper>(0.1f, 0.1f, 0.1f));
    auto* bonus = object->AddComponent<PickUpBonus>();
    // Setting the type on the bonus itself makes it use its own numbers and leave the record
    // alone.
    bonus->type = ImpactType::Permanent;
    bonus->interactorType = BuffInteractorType::Unit;
    Step();

    // Only a weapon's interactor on the unit: nothing taken.
    bonus->OnTouchEnter(*unitCollider);
    EXPECT_EQ(buffs->impacts, 0);
    EXPECT_TRUE(object->ActiveSelf());

    // A refused touch does not use the bonus up: it is still active, and the same one works once
    // the interactor is of the right kind.
    buffs->type = BuffInteractorType::Unit;
    bonus->OnTouchEnter(*unitCollider);
    // The bonus's own share of 0.1 on a maximum of 100 adds 10 to the 50 held.
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::HP)->current, 60.0f);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(PickUpTest, WithoutAFactoryABonusStaysOnTheGround) {
    unit->AddComponent<NumbersHolder>();
    unit->AddComponent<UnitBuffInteractor>();
    // Removes the factory that SetUp made, with a Step before the bonus is added. The unit still
    // has all it needs, so the missing factory is the only reason for the refusal.
    world.Destroy(ImpactFactory::Instance()->Owner());
    Step();
    Engine::SceneObject* object = world.CreateObject("Medkit");
    auto* bonus = object->AddComponent<PickUpBonus>();
    bonus->type = ImpactType::Permanent;
    bonus->interactorType = BuffInteractorType::Unit;
    Step();
    bonus->OnTouchEnter(*unitCollider);
    EXPECT_TRUE(log.Contains("Instance of impact factory is null!", LogLevel::Error));
    // A bonus that could give nothing must not vanish, so it stays active and can still be
    // collected.
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(PickUpTest, TheStoreReadsAMissingNameOnceAndKeepsTheAnswer) {
    auto* storage = Create<PickUpStorage>("Storage");
    storage->settings.push_back(Record("Known", ImpactType::Periodic, SettingName::HP, 0.1f));
    Step();
    IPickUpSettings* known = storage->GetSettings("Known");
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->Type(), ImpactType::Periodic);
    EXPECT_EQ(known->Settings()->Count(), 1u);
    // The second lookup returns the same pointer, so the record is kept and not built anew for
    // each caller.
    EXPECT_EQ(storage->GetSettings("Known"), known);

    EXPECT_EQ(storage->GetSettings("Unknown"), nullptr);
    EXPECT_TRUE(log.Contains("DOES NOT EXIST!", LogLevel::Error));
    // Cleared between the two lookups, so the check below concerns the second alone. A failed
    // lookup is remembered as well: it gives null again without another error.
    log.Clear();
    EXPECT_EQ(storage->GetSettings("Unknown"), nullptr);
    EXPECT_FALSE(log.Contains("DOES NOT EXIST!"));
}

TEST_F(PickUpTest, ARecordNameThatCouldLeaveTheStoresFolderIsRefused) {
    auto* storage = Create<PickUpStorage>("Storage");
    storage->settings.push_back(Record("../Escaped", ImpactType::Permanent, SettingName::HP, 0.1f));
    Step();
    EXPECT_TRUE(log.Contains("the record name '../Escaped' is refused", LogLevel::Error));
    // Records are written to json/pickups, so a name that begins with ../ would have put the file
    // one folder higher, at this path.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "assetbundles/PickUps/json/Escaped.json"));

    // The list covers both kinds of slash, two dots in a row even inside a word, an absolute path
    // and a control character. The first name would lead back into the same folder and is refused
    // all the same: the name is judged, not where it ends up.
    for (const char* name : {"../pickups/Known", "a/b", "a\\b", "", "x..y", "/etc/passwd", "tab\there"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(IsSafeRecordName(name));
        EXPECT_EQ(storage->GetSettings(name), nullptr);
        EXPECT_TRUE(log.Contains("is refused", LogLevel::Error));
        // The refusal comes before any attempt to load, so the file system is not touched for such
        // a name.
        EXPECT_FALSE(log.Contains("Try to load"));
    }
    // The rule must not be too strict either: spaces, parentheses, underscores, hyphens and single
    // dots are allowed, as names of copied objects contain them.
    for (const char* name : {"SpeedBonus", "Bonus (Clone)", "bonus_2-b.v1"}) EXPECT_TRUE(IsSafeRecordName(name)) << name;
}

TEST_F(PickUpTest, TheProjectsBonusRecordsLoadFromTheirAssetFiles) {
    const std::filesystem::path previous = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::SceneObject* object = world.CreateObject("Storage");
    // The object is inactive while the component is added and its list filled. On an active object
    // the component could wake with an empty list and miss the records.
    object->SetActive(false);
    auto* storage = object->AddComponent<PickUpStorage>();
    storage->records = {"action/pickups/SpeedBonus.json", "action/pickups/HealthBonus.json",
                        "action/pickups/AmmoBonus.json"};
    object->SetActive(true);
    // The root is put back before the first Step, which shows that the asset files are read during
    // activation. It is global state, so leaving it changed would affect later tests.
    Engine::Assets::SetRoot(previous);
    Step();
    struct Case {
        const char* name;
        ImpactType type;
        BuffInteractorType interactor;
    };
    for (Case c : {Case{"SpeedBonus", ImpactType::Timer, BuffInteractorType::Unit},
                   Case{"HealthBonus", ImpactType::Permanent, BuffInteractorType::Unit},
                   Case{"AmmoBonus", ImpactType::Periodic, BuffInteractorType::Weapon}}) {
        SCOPED_TRACE(c.name);
        IPickUpSettings* record = storage->GetSettings(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Name(), c.name);
        EXPECT_EQ(record->Type(), c.type);
        EXPECT_EQ(record->InteractorType(), c.interactor);
        EXPECT_GE(record->Settings()->Count(), 1u);
    }
    // The three files must load without a single warning, so a flaw that still yields a usable
    // record would fail here as well.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace
