/*
 * Serves weapon records by object name, reading a record from the JSON store on first request and
 * from memory afterwards. GetSettings checks the name, fills a record, attaches the controller
 * that ControllerOf finds for its class and indexes the result. GetWeaponData searches what
 * GetSettings has loaded so far, then the designer list. OnStarted goes the other way and writes
 * designer records to the same store under the same name check.
 */
#include "action/weapons/data/WeaponStorage.h"

#include "action/weapons/data/RecordName.h"
#include "core/types/AssetBundleType.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/JsonParcer.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Format;

namespace {

IJsonParcer* JsonStore() { return ExtensionsBase::Instance<IJsonParcer>(Qorv::StaticType::JsonParcer); }

} // namespace

WeaponAnimatorController* WeaponStorage::ControllerOf(WeaponClass weaponClass) {
    if (!controllersBuilt) {
        controllersBuilt = true;
        // Stores positions, and a later entry overwrites an earlier one: classes A, B, A leave A
        // at 2. The table is not rebuilt, so entries added after the first lookup are not found.
        for (size_t i = 0; i < controllers.size(); ++i) controllersDictionary[controllers[i].WeaponClass()] = i;
    }
    const auto found = controllersDictionary.find(weaponClass);
    return found == controllersDictionary.end() ? nullptr : &controllers[found->second];
}

IWeaponData* WeaponStorage::GetSettings(const std::string& name) {
    Engine::Log::Warning(Format("Try get weapon from json: {0}", name), this);
    if (const auto found = weaponsDictionary.find(name); found != weaponsDictionary.end()) return found->second;

    std::string why;
    if (!IsSafeRecordName(name, &why)) {
        Engine::Log::Error(Format("{0}: weapon name '{1}' is refused: {2}", Description(), name, why), this);
        return nullptr;
    }
    Engine::Log::Warning(Format("Get weapon from json: {0}", name), this);
    IJsonParcer* store = JsonStore();
    std::optional<Engine::ValueDict> fields;
    if (store) fields = store->LoadFields(AssetBundleType::Weapons, name);
    else Engine::Log::Error(Format("{0}: there is no JSON store to read weapon '{1}' from", Description(), name), this);
    // A missing or unusable file reads as an empty dictionary: there is no record.
    if (!fields || fields->Empty()) {
        // A failed read is not remembered, so the next request for this name goes to the store
        // again.
        Engine::Log::Error(Format("Weapon '{0}' is NULL!", name), this);
        return nullptr;
    }

    auto record = std::make_unique<WeaponSettings>(name);
    Engine::ReadFields(*record, *fields, Engine::FieldSource{name, {}, {}});
    // The fields just read may have blanked the name given to the constructor.
    if (record->name.empty()) record->name = name;
    if (WeaponAnimatorController* controller = ControllerOf(record->weaponClass))
        record->animatorController = controller->AnimatorController();
    // Taken before the move empties record. The settings object stays put on the heap when loaded
    // grows, so this pointer remains valid.
    WeaponSettings* kept = record.get();
    loaded.push_back(std::move(record));
    // Keyed by the requested name, which can differ from the name read from the file.
    weaponsDictionary[name] = kept;
    return kept;
}

IWeaponData* WeaponStorage::GetWeaponData(int id) {
    for (const auto& record : loaded)
        if (record->id == id) return record.get();
    // These pointers lead into the vector itself and hold only while weapons is not resized.
    for (WeaponSettings& record : weapons)
        if (record.id == id) return &record;
    return nullptr;
}

void WeaponStorage::OnStarted() {
    if (!createSettings) return;
    IJsonParcer* store = JsonStore();
    if (!store) {
        Engine::Log::Error(Description() + ": there is no JSON store to write the weapon records to", this);
        return;
    }
    for (const WeaponSettings& weapon : weapons) {
        std::string why;
        if (!IsSafeRecordName(weapon.name, &why)) {
            Engine::Log::Error(Format("{0}: weapon record '{1}' is not written: {2}", Description(), weapon.name, why),
                               this);
            continue;
        }
        store->SaveData(weapon, AssetBundleType::Weapons, weapon.name);
    }
}

} // namespace Qorv
