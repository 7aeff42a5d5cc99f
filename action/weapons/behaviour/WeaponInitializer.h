#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponInitializer.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

class Settings;

/// Sets a weapon up: its settings with defaults for what the designer left unset (a setting whose
/// maximum is below 0.1), its behaviour, the hands' clips when it needs them, its buff interactor
/// and its effect settings. The weapon carrier drives it through IWeaponInitializer when it equips
/// the weapon. Designer fields: "weaponType", "hit", "needAnimation".
class WeaponInitializer : public SceneBehaviourBase, public IWeaponInitializer {
public:
    WeaponType type = WeaponType::Ray;
    HitType hit = HitType::Bullet;
    bool needAnimation = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("weaponType", type);
        QORV_FIELD(v, hit);
        QORV_FIELD(v, needAnimation);
    }

    IInventory* Inventory() const { return inventory.Get(); }
    /// The set the weapon takes a copy of (nullptr: the container keeps its own).
    Qorv::Settings* Settings() const { return settings.get(); }
    void SetSettings(std::shared_ptr<Qorv::Settings> value) { settings = std::move(value); }

    // IWeaponInitializer
    void SetInventory(IInventory* value) override { inventory.Reset(value); }
    /// Keeps a copy of the set; nullptr keeps the set it had.
    void SetSettings(const Qorv::Settings* value) override;
    void SetWeaponType(WeaponType value) override { type = value; }
    void SetHitType(HitType value) override { hit = value; }
    void Init() override;

    void Init(WeaponType newType, HitType newHit);

private:
    std::shared_ptr<Qorv::Settings> settings;
    Engine::Ref<IInventory> inventory;
};

} // namespace Qorv
