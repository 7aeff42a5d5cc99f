#pragma once

#include "action/weapons/entities/PrefabEntityRecord.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Fields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// A weapon as the entity database, the shop and the weapon stack see it: a designer record
///   {"title": "...", "id": 12, "type": -1, "weaponClass": 3, "slot": 1, "description": "...",
///    "icon": "...", "prefabBase": "...", "prefabBattle": "...", "settings": {...}}
/// read through its field declaration; every key is optional (texts empty, type -1).
class WeaponEntity : public PrefabEntityRecord, public IWeaponEntity {
public:
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::None;
    WeaponSlot slot = WeaponSlot::None;

    void DeclareFields(Engine::FieldVisitor& v);

    /// id as decimal text.
    const std::string& Id() const override;
    Qorv::WeaponClass WeaponClass() const override { return weaponClass; }
    void SetWeaponClass(Qorv::WeaponClass value) { weaponClass = value; }
    WeaponSlot Slot() const override { return slot; }
    void SetSlot(WeaponSlot value) { slot = value; }
    Qorv::Settings* Settings() override { return settings.get(); }
    /// nullptr is ignored.
    void SetSettings(std::shared_ptr<Qorv::Settings> value) {
        if (value) settings = std::move(value);
    }
    /// The name of the slot ("Primary").
    std::string Subfolder() const override;
    void SetPrefabBase(std::string value) { prefabBase = std::move(value); }
    void SetPrefabBattle(std::string value) { prefabBattle = std::move(value); }
    void SetID(int32_t value) { id = value; }
    void SetName(std::string value) { title = std::move(value); }
    void SetDescription(std::string value) { description = std::move(value); }
    void SetIcon(std::string value) { icon = std::move(value); }
    void SetItemType(UIItemType value) { type = value; }

private:
    // The text form of id, made again when id has changed.
    mutable std::string idText;
    mutable int32_t idTextOf = 0;
    mutable bool idTextMade = false;
};

} // namespace Qorv
