/*
 * Gives shop screens one service holding the list of shop entities and the single entity shown in
 * detail; entities pass as plain pointers, and reselection works on one weapon slot at a time.
 */
#pragma once

#include "core/registry/IStatic.h"
#include "data/contracts/WeaponSlot.h"

#include <vector>

namespace Qorv {

class IShopEntity;

/// The item shop service (StaticType::ItemShopController). Members in slot order.
class IItemShopController : public virtual IStatic {
public:
    ~IItemShopController() override = default;

    virtual void ReselectEntities(WeaponSlot slot) = 0;
    virtual IShopEntity* DetailedEntity() const = 0;
    virtual void SetDetailedEntity(IShopEntity* value) = 0;
    virtual std::vector<IShopEntity*> ShopEntities() const = 0;
    virtual void SetShopEntities(std::vector<IShopEntity*> value) = 0;
};

} // namespace Qorv
