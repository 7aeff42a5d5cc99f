#pragma once

#include "action/weapons/contracts/ItemShopState.h"
#include "action/weapons/inventory/Cost.h"
#include "core/UIItemType.h"
#include "data/contracts/IUnitEntity.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// A playable unit as the entity database, the shop and the loaders see it: a designer record
///   {"title": "...", "id": 3, "type": -1, "description": "...", "icon": "...",
///    "prefabBase": "...", "prefabBattle": "...", "settings": {...}, "cost": {...}, "state": 0}
/// read through its field declaration (every key optional). The database reads these records from
/// "Entities/Units"; the primary weapon is set by whoever loads the weapon entities.
class Unit : public Engine::Object, public IUnitEntity {
public:
    Unit() : settings(std::make_shared<Qorv::Settings>()) {}

    std::string title;
    int32_t id = 0;
    UIItemType type = UIItemType::None;
    std::string description;
    std::string icon;
    std::string prefabBase;
    std::string prefabBattle;
    /// Never null.
    std::shared_ptr<Qorv::Settings> settings;
    Qorv::Cost cost;
    ItemShopState state = ItemShopState::Locked;

    void DeclareFields(Engine::FieldVisitor& v);

    int32_t ID() const override { return id; }
    /// The title.
    std::string Name() const override { return title; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return type; }
    std::string Subfolder() const override { return "Units"; }
    std::string PrefabBase() const override { return prefabBase; }
    std::string PrefabBattle() const override { return prefabBattle; }
    Qorv::Settings* Settings() override { return settings.get(); }
    IBattleEntity* PrimaryWeapon() override { return primaryWeapon; }
    /// Kept as given; the caller keeps the weapon entity alive while the unit refers to it.
    void SetPrimaryWeapon(IBattleEntity* value) { primaryWeapon = value; }
    const Qorv::Cost& Cost() const { return cost; }
    ItemShopState State() const { return state; }
    void SetState(ItemShopState value) { state = value; }

private:
    IBattleEntity* primaryWeapon = nullptr;
};

} // namespace Qorv
