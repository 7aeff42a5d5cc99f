#pragma once

#include "action/weapons/contracts/ItemShopState.h"
#include "action/weapons/inventory/Cost.h"
#include "core/contracts/IEntity.h"
#include "core/types/ItemShopType.h"
#include "data/contracts/WeaponSlot.h"

namespace Qorv {

/// A weapon-shop entity with its stored ownership state. Members in slot order.
class IShopEntity : public virtual IEntity {
public:
    ~IShopEntity() override = default;

    virtual ItemShopState State() const = 0;
    virtual void SetState(ItemShopState value) = 0;
    virtual Qorv::ItemShopType ItemShopType() const = 0;
    virtual WeaponSlot Slot() const = 0;
    virtual const Qorv::Cost& Cost() const = 0;
    /// Became purchasable at the last SetEntityStatus.
    virtual bool IsNew() const = 0;
    /// Offered in the shop at all.
    virtual bool IsAvailable() const = 0;
    /// When priced and the credits suffice: pays, becomes Available, saved.
    virtual void Buy() = 0;
    /// From Available or Selected: pays back 80 %, becomes Priced, saved.
    virtual void Sell() = 0;
    /// Locked becomes Priced, saved.
    virtual void Unlock() = 0;
    /// Reads the saved state and may make the entity purchasable.
    virtual void SetEntityStatus() = 0;
    /// Available becomes Selected, saved.
    virtual void Select() = 0;
    /// Selected becomes Available, saved.
    virtual void Deselect() = 0;
    virtual bool IsBuyAvailable() const = 0;
};

} // namespace Qorv
