#pragma once

#include "action/weapons/contracts/IWeaponData.h"
#include "data/contracts/WeaponClass.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
}

namespace Qorv {

/// A weapon's catalogue record, kept as one JSON file per weapon in the per-object JSON store
/// (kind Weapons, the weapon's name):
///   {"name": "Rifle", "id": 3, "animatorController": null, "weaponClass": 3,
///    "settings": {"fullInitialize": true, "type": -1, "list": [...]}, "icon": "Rifle"}
/// The controller is never read from the file: the weapon storage binds the controller of the
/// record's class. An engine object, so a weapon holds its record weakly.
class WeaponSettings : public Engine::Object, public IWeaponData {
public:
    WeaponSettings();
    explicit WeaponSettings(std::string name);
    WeaponSettings(WeaponSettings&&) noexcept = default;
    WeaponSettings& operator=(WeaponSettings&&) noexcept = default;

    /// The weapon's name: the name of its template object and of its JSON file.
    std::string name;
    /// The weapon id (the entity id stacks and shops use).
    int32_t id = -1;
    /// Controller of units holding this weapon (bound by class; not stored).
    std::shared_ptr<const Engine::AnimatorController> animatorController;
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::AssaultRifle;
    /// The weapon's numbers; never null.
    std::unique_ptr<Qorv::Settings> settings;
    /// Path of the icon picture.
    std::string icon;

    int Id() const override { return id; }
    std::string Name() const override { return name; }
    Engine::AnimatorController* AnimatorController() const override;
    Qorv::Settings* Settings() override { return settings.get(); }
    /// The icon's path (pictures are reached by path).
    std::string IconSprite() const override { return icon; }

    /// Takes id, weaponClass and the settings (a list of setting dictionaries, or a settings
    /// dictionary with its "list") from a dictionary; the rest keeps its value.
    void Load(const Engine::ValueDict& dictionary);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    // What the file holds under "animatorController": written as null, never used.
    Engine::Value controllerReference;
};

} // namespace Qorv
