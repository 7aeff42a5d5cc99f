#pragma once

#include "action/weapons/contracts/IWeaponStorage.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponAnimatorController.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// The weapon catalogue service (StaticType::WeaponStorage): finds a weapon's record by the name
/// of the weapon object, reading it once from the per-object JSON store (kind Weapons) and binding
/// the animation controller listed for its class. Records stay for the whole run.
///
/// A name that could leave the store's folder or name a file outside the safe character set (see
/// IsSafeRecordName) is refused with an error line and reads nothing.
///
/// Designer fields: weapons (records written to the store at start when createSettings is set),
/// controllers (one controller per weapon class; a later entry of a class replaces an earlier
/// one), createSettings.
class WeaponStorage : public StaticBehaviour, public IWeaponStorage {
public:
    std::vector<WeaponSettings> weapons;
    std::vector<WeaponAnimatorController> controllers;
    bool createSettings = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, weapons);
        QORV_FIELD(v, controllers);
        QORV_FIELD(v, createSettings);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::WeaponStorage; }
    bool IsEmpty() const override { return false; }

    IWeaponData* GetSettings(const std::string& name) override;
    /// The record of a catalogue id: the records read so far first, then the designer records;
    /// nullptr for an id neither holds (an id alone names no file to read).
    IWeaponData* GetWeaponData(int id) override;

    /// The records read from the store so far, in the order they were read.
    const std::vector<std::unique_ptr<WeaponSettings>>& Loaded() const { return loaded; }

protected:
    /// Writes the designer records to the store when createSettings is set.
    void OnStarted() override;

private:
    // The controller entry of a class, or nullptr; the table is built at first use.
    WeaponAnimatorController* ControllerOf(WeaponClass weaponClass);

    // Records read from the store; kept apart from the designer list so that the pointers handed
    // out never move.
    std::vector<std::unique_ptr<WeaponSettings>> loaded;
    std::unordered_map<std::string, WeaponSettings*> weaponsDictionary;
    std::map<WeaponClass, size_t> controllersDictionary;
    bool controllersBuilt = false;
};

} // namespace Qorv
