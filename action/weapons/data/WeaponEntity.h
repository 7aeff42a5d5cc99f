#pragma once

#include "core/UIItemType.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// A weapon as the entity database, the shop and the weapon stack see it: a designer record
///   {"title": "...", "id": 12, "type": -1, "weaponClass": 3, "slot": 1, "description": "...",
///    "icon": "...", "prefabBase": "...", "prefabBattle": "...", "settings": {...}}
/// read through its field declaration; every key is optional (texts empty, type -1).
class WeaponEntity : public Engine::Object, public IWeaponEntity {
public:
    WeaponEntity() : settings(std::make_shared<Qorv::Settings>()) {}

    std::string title;
    int32_t id = 0;
    UIItemType type = UIItemType::None;
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::None;
    WeaponSlot slot = WeaponSlot::None;
    std::string description;
    std::string icon;
    /// Template path of the model shown in menus.
    std::string prefabBase;
    /// Template path of the model used in battle.
    std::string prefabBattle;
    /// Never null.
    std::shared_ptr<Qorv::Settings> settings;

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
    std::string PrefabBase() const override { return prefabBase; }
    void SetPrefabBase(std::string value) { prefabBase = std::move(value); }
    std::string PrefabBattle() const override { return prefabBattle; }
    void SetPrefabBattle(std::string value) { prefabBattle = std::move(value); }
    int32_t ID() const override { return id; }
    void SetID(int32_t value) { id = value; }
    /// The title.
    std::string Name() const override { return title; }
    void SetName(std::string value) { title = std::move(value); }
    std::string Description() const override { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    std::string Icon() const override { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    UIItemType ItemType() const override { return type; }
    void SetItemType(UIItemType value) { type = value; }

private:
    // The text form of id, made again when id has changed.
    mutable std::string idText;
    mutable int32_t idTextOf = 0;
    mutable bool idTextMade = false;
};

} // namespace Qorv
