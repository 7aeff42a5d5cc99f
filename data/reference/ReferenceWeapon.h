#pragma once

#include "core/types/UIItemType.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/settings/Settings.h"
#include "data/contracts/WeaponClass.h"
#include "data/contracts/WeaponSlot.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class IPrice;

/// A weapon of the rifle-duel edition (ReferenceType::Weapons), and its entity for the weapon
/// database: both model names are the record's template.
/// Designer fields after the base's: "weaponClass", "weaponSlot", "settings", "price",
/// "defaultState". JSON keys: those of Reference.
class ReferenceWeapon : public Reference, public IWeaponEntity {
public:
    const std::string& Id() const override { return id; }
    Qorv::WeaponClass WeaponClass() const override { return weaponClass; }
    WeaponSlot Slot() const override { return weaponSlot; }
    /// The weapon's numbers, or nullptr while it has none.
    Qorv::Settings* Settings() override { return settings.get(); }
    std::string Subfolder() const override { return subfolder; }
    void SetSubfolder(std::string value) { subfolder = std::move(value); }
    std::string PrefabBase() const override { return Template(); }
    std::string PrefabBattle() const override { return Template(); }
    int32_t ID() const override { return numericId; }
    void SetID(int32_t value) { numericId = value; }
    std::string Name() const override { return Reference::Name(); }
    std::string Description() const override { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    std::string Icon() const override { return ReferenceIcon::Icon(); }
    UIItemType ItemType() const override { return itemType; }
    void SetItemType(UIItemType value) { itemType = value; }

    /// The weapon's price.
    IPrice* Price() { return &price; }
    /// Whether the weapon is owned before anything was bought.
    bool DefaultState() const { return defaultState; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    Qorv::WeaponClass weaponClass = WeaponClass::AssaultRifle;
    WeaponSlot weaponSlot = WeaponSlot::Primary;
    std::shared_ptr<Qorv::Settings> settings;
    ReferencePriceResource price;
    bool defaultState = false;
    // Set at run time by the edition, not designer data.
    std::string subfolder;
    int32_t numericId = 0;
    std::string description;
    UIItemType itemType = UIItemType::None;
};

} // namespace Qorv
