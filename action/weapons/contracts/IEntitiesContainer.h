#pragma once

#include "core/registry/IStatic.h"
#include "core/types/ItemShopType.h"
#include "data/contracts/IDefaultWeapons.h"
#include "data/contracts/WeaponSlot.h"

#include <cstdint>
#include <vector>

namespace Qorv {

class IShopEntity;
class IWeaponEntity;

/// The entity database service (StaticType::Entities): the designer assets of units, weapons and
/// shop items of the action editions.
class IEntitiesContainer : public virtual IStatic, public virtual IDefaultWeapons {
public:
    ~IEntitiesContainer() override = default;

    /// Every shop entity, available or not, in loaded order (empty unless a database gives them).
    virtual std::vector<IShopEntity*> ShopEntities() { return {}; }
    /// The first weapon entity of that id, or nullptr.
    virtual IWeaponEntity* GetWeaponByID(int32_t /*id*/) { return nullptr; }
    /// The first shop entity of that id, or nullptr.
    virtual IShopEntity* GetShopEntityByID(int32_t /*id*/) { return nullptr; }
    /// The first selected shop entity of that kind (else the entity of id -1, made selected), or
    /// nullptr.
    virtual IShopEntity* GetSelectedWeapon(ItemShopType /*type*/) { return nullptr; }

    /// Id of the first weapon entity of that slot whose shop entity is selected; -1 when none is.
    int32_t GetDefaultWeaponInSlot(WeaponSlot slot) override = 0;
};

} // namespace Qorv
