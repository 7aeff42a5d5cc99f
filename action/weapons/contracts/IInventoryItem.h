#pragma once

#include "action/weapons/contracts/IPickUpSender.h"
#include "core/types/ItemShopType.h"

#include <cstdint>

namespace Qorv {

/// An item that can sit in an inventory. Members in slot order.
class IInventoryItem : public virtual IPickUpSender {
public:
    ~IInventoryItem() override = default;

    virtual int32_t Id() const = 0;
    virtual ItemShopType ItemType() const = 0;
    virtual int32_t Weight() const = 0;
    virtual void Drop() = 0;
};

} // namespace Qorv
