/*
 * Follows weapon records from JSON files on disk to the storage that serves them by name. Tests
 * write records or asset files into temporary folders, start a storage and ask for names: a record
 * that was found is kept and returned again as the same object, while a missing or refused name
 * gives null and a logged error. Files must be written before the first request for their name.
 * The last tests check the shipped catalogue, the numbers and key order of the file format, and a
 * weapon entity on its own.
 */
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/weapons/data/RecordName.h"
#include "action/weapons/data/WeaponEntity.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponAnimatorController.h"
#include "action/weapons/data/WeaponStorage.h"
#include "core/types/AssetBundleType.h"
#include "core/components/CoreComponents.h"
#include "core/files/JsonParcer.h"
#include "data/settings/Clamper.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;
using Engine::LogLevel;

namespace {

// A data folder and an asset folder of the test's own, the per-object JSON store and a storage.
class WeaponDataTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        RegisterActionComponents();
        // The asset root is shared by the whole process, so the earlier one is remembered and put
        // back in TearDown.
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(assets.Path());
        store = Create<JsonParcer>("Json");
        store->debug = false;
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    // Step starts the storage. A test that has to fill its fields first, such as the controllers,
    // creates it by hand instead.
    WeaponStorage* StartStorage() {
        storage = Create<WeaponStorage>("Weapons");
        Step();
        return storage;
    }

    /// Writes a weapon's file into the store.
    void WriteWeapon(const std::string& name, int32_t id, WeaponClass weaponClass, float damage = 0.0f) {
        // The record's name is also its file name. A damage of 0 leaves the setting out; otherwise
        // the value starts at its upper limit, so 12 gives a range of 0 to 12 with 12 current.
        WeaponSettings record(name);
        record.id = id;
        record.weaponClass = weaponClass;
        record.icon = name + "Icon";
        if (damage > 0.0f) record.settings->Set(SettingName::Damage, std::make_shared<Clamper>(0.0f, damage, damage));
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(store->SaveData(record, AssetBundleType::Weapons, name));
    }

    static std::filesystem::path FileOf(const std::string& name) {
        // Repeats the folder layout of the store, so the two have to change together.
        return Engine::Files::Root() / "assetbundles" / "Weapons" / "json" / "weapons" / (name + ".json");
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        // The stream does not create folders, so they are made first. It is a temporary and closes
        // at the end of its statement, which means the text is on disk before anything reads it.
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        std::ofstream(assets.Path() / path) << text;
    }

    // Members are built from top to bottom, so this order decides which folder becomes the data
    // folder.
    Engine::TempDataFolder assets;
    // Made after the asset folder: the data folder of the test.
    Engine::TempDataFolder data;
    std::filesystem::path previousAssets;
    JsonParcer* store = nullptr;
    WeaponStorage* storage = nullptr;
};

TEST_F(WeaponDataTest, ARecordIsReadOnceAndServedByName) {
    WriteWeapon("Rifle", 3, WeaponClass::Rifle, 12.0f);
    StartStorage();
    IWeaponData* first = storage->GetSettings("Rifle");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 3);
    EXPECT_EQ(first->Name(), "Rifle");
    EXPECT_EQ(first->IconSprite(), "RifleIcon");
    EXPECT_FLOAT_EQ(first->Settings()->Item(SettingName::Damage)->current, 12.0f);
    // The cast is unchecked and relies on the storage handing out WeaponSettings objects.
    EXPECT_EQ(static_cast<WeaponSettings*>(first)->weaponClass, WeaponClass::Rifle);

    // The second request does not read: the file may be gone by then.
    std::filesystem::remove(FileOf("Rifle"));
    EXPECT_EQ(storage->GetSettings("Rifle"), first);
    EXPECT_EQ(storage->Loaded().size(), 1u);
}

TEST_F(WeaponDataTest, AWeaponWithoutAFileIsNone) {
    StartStorage();
    // A failed read is not remembered: Loaded stays empty, without a null entry for the name.
    EXPECT_EQ(storage->GetSettings("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("Weapon 'Ghost' is NULL!", LogLevel::Error));
    EXPECT_TRUE(storage->Loaded().empty());
}

TEST_F(WeaponDataTest, TheControllerOfTheRecordsClassIsBound) {
    // The file name ends in .json, which the path in the controller entry below leaves out. The
    // controller's name is what remains without both endings: Shotgun.
    WriteAsset("animators/Shotgun.controller.json",
               R"({"clips": [{"name": "Hold", "length": 1.0}],
                   "layers": [{"name": "Base", "defaultState": "Hold", "states": [{"name": "Hold", "clip": "Hold"}]}]})");
    WriteWeapon("Pump", 5, WeaponClass::Shotgun);
    WriteWeapon("Carbine", 6, WeaponClass::AssaultRifle);
    storage = Create<WeaponStorage>("Weapons");
    WeaponAnimatorController earlier;
    earlier.weaponClass = WeaponClass::Shotgun;
    // Nothing is written at this path, so a controller on Pump proves that the later entry was
    // used.
    earlier.animatorController = "animators/Missing.controller";
    WeaponAnimatorController shotguns;
    shotguns.weaponClass = WeaponClass::Shotgun;
    shotguns.animatorController = "animators/Shotgun.controller";
    // A later entry of a class replaces an earlier one.
    storage->controllers.push_back(std::move(earlier));
    storage->controllers.push_back(std::move(shotguns));
    Step();

    IWeaponData* pump = storage->GetSettings("Pump");
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(pump->AnimatorController(), nullptr);
    EXPECT_EQ(pump->AnimatorController()->Name(), "Shotgun");
    IWeaponData* carbine = storage->GetSettings("Carbine");
    ASSERT_NE(carbine, nullptr);
    // A class without an entry still gets its record, only without a controller.
    EXPECT_EQ(carbine->AnimatorController(), nullptr);
}

TEST_F(WeaponDataTest, NamesThatCouldLeaveTheStoreAreRefusedAndReadNothing) {
    // A file beside the store's folder that a crafted name would reach.
    std::filesystem::create_directories(FileOf("x").parent_path());
    // One level above the weapons folder, exactly where "../Outside" would lead. The file exists,
    // so a null result cannot come from a missing file.
    std::ofstream(FileOf("x").parent_path() / ".." / "Outside.json") << R"({"name": "Outside", "id": 9})";
    StartStorage();
    // The length of 6 keeps the zero character inside the string; without it the text would end
    // after "Ri".
    const std::vector<std::string> refused{"../Outside", "..", "a/b", "a\\b", "", ".hidden", "Rifle\n", "Rifle:1",
                                           std::string("Ri\0fle", 6), std::string(129, 'a')};
    for (const std::string& name : refused) {
        // Cleared for each name, or the message for one name would satisfy the check for the next.
        log.Clear();
        EXPECT_EQ(storage->GetSettings(name), nullptr) << name;
        EXPECT_TRUE(log.Contains("is refused", LogLevel::Error)) << name;
        // No read is logged, so the name is turned down before the store is asked.
        EXPECT_FALSE(log.Contains("Get weapon from json")) << name;
        EXPECT_FALSE(IsSafeRecordName(name)) << name;
    }
    // Spaces, brackets, hyphens, underscores and inner dots are allowed; only a dot in front is
    // refused above.
    for (const std::string name : {"Rifle", "AK-47 (Gold)", "m4.a1", "Sniper_2"}) EXPECT_TRUE(IsSafeRecordName(name));
}

TEST_F(WeaponDataTest, TheShippedCatalogueWritesItsRecordsForTheNextRead) {
    // Replaces the temporary asset folder for this test, while the records are still written to
    // the temporary data folder.
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    Engine::SceneObject* object = Engine::SceneLoader::Instantiate(world, "action/weapons/WeaponStorage.json");
    ASSERT_NE(object, nullptr);
    auto* shipped = object->GetComponent<WeaponStorage>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->weapons.size(), 3u);
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // A later run: a fresh storage reads what the first one wrote.
    world.Destroy(object);
    // The first storage must be gone here. The new one is given no catalogue, so its answers have
    // to come from the files.
    Step();
    StartStorage();
    struct Expected {
        std::string name;
        int id;
        WeaponClass weaponClass;
        float rpm;
    };
    for (const Expected& e : std::vector<Expected>{{"Rifle", 1, WeaponClass::AssaultRifle, 600.0f},
                                                   {"Shotgun", 2, WeaponClass::Shotgun, 60.0f},
                                                   {"Pistol", 3, WeaponClass::HandGun, 240.0f}}) {
        auto* record = static_cast<WeaponSettings*>(storage->GetSettings(e.name));
        ASSERT_NE(record, nullptr) << e.name;
        EXPECT_EQ(record->Id(), e.id);
        EXPECT_EQ(record->weaponClass, e.weaponClass);
        EXPECT_FLOAT_EQ(record->Settings()->Item(SettingName::RPM)->max, e.rpm);
        EXPECT_GE(record->Settings()->Count(), 6u);
    }
}

TEST_F(WeaponDataTest, TheRecordFileKeepsItsKeysInOrderAndLoadTakesTheNumbers) {
    WeaponSettings record("Rifle");
    record.id = 4;
    const Engine::ValueDict fields = Engine::WriteFields(record);
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "id", "animatorController", "weaponClass", "settings", "icon"}));
    // An unset controller keeps its key and is written as null, so the set of keys stays the same.
    EXPECT_TRUE(fields.Find("animatorController")->IsNull());

    WeaponSettings loaded("Rifle");
    // Classes and setting names are stored as numbers: 6 is SniperRifle and 2 is Damage.
    // Renumbering those enumerators would change the meaning of existing files.
    loaded.Load(Engine::ValueDict{{"id", Engine::Value(int64_t{8})},
                                  {"weaponClass", Engine::Value(int64_t{6})},
                                  {"settings", Engine::Value(Engine::ValueList{Engine::Value(Engine::ValueDict{
                                                   {"settingName", Engine::Value(int64_t{2})}})})}});
    EXPECT_EQ(loaded.id, 8);
    EXPECT_EQ(loaded.weaponClass, WeaponClass::SniperRifle);
    EXPECT_TRUE(loaded.Settings()->Contains(SettingName::Damage));
}

TEST(WeaponEntityTest, TextIdAndSubfolderComeFromTheNumbers) {
    WeaponEntity entity;
    entity.id = 12;
    entity.slot = WeaponSlot::Secondary;
    EXPECT_EQ(entity.Id(), "12");
    EXPECT_EQ(entity.Subfolder(), "Secondary");
    // The text was already read once as 12, so a text kept from that call would show here.
    entity.SetID(13);
    EXPECT_EQ(entity.Id(), "13");
    Engine::ReadFields(entity, Engine::ValueDict{{"title", Engine::Value(std::string("Rifle"))},
                                                 {"slot", Engine::Value(int64_t{1})}});
    EXPECT_EQ(entity.Name(), "Rifle");
    EXPECT_EQ(entity.Subfolder(), "Primary");
    EXPECT_EQ(entity.ItemType(), UIItemType::None);
}

} // namespace
