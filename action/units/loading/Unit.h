#pragma once

#include "action/weapons/contracts/ItemShopState.h"
#include "action/weapons/entities/PrefabEntityRecord.h"
#include "action/weapons/inventory/Cost.h"
#include "data/contracts/IUnitEntity.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

/// A playable unit as the entity database, the shop and the loaders see it: a designer record
///   {"title": "...", "id": 3, "type": -1, "description": "...", "icon": "...",
///    "prefabBase": "...", "prefabBattle": "...", "settings": {...}, "cost": {...}, "state": 0}
/// read through its field declaration (every key optional). The database reads these records from
/// "Entities/Units"; the primary weapon is set by whoever loads the weapon entities.
class Unit : public PrefabEntityRecord, public IUnitEntity {
public:
    Qorv::Cost cost;
    ItemShopState state = ItemShopState::Locked;

    void DeclareFields(Engine::FieldVisitor& v);

    std::string Subfolder() const override { return "Units"; }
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
