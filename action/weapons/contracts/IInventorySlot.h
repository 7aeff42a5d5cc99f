#pragma once

#include "core/types/ItemShopType.h"

#include <cstdint>
#include <vector>

namespace Qorv {

class IInventoryItem;

/// The items of one kind in an inventory. Members in slot order.
class IInventorySlot {
public:
    virtual ~IInventorySlot() = default;

    virtual ItemShopType ItemType() const = 0;
    virtual std::vector<IInventoryItem*> Items() const = 0;
    /// Negative for no limit.
    virtual int32_t MaxSize() const = 0;
    virtual int32_t CurrentSize() const = 0;
    /// The item added last, or nullptr.
    virtual IInventoryItem* Current() const = 0;
    /// The first item when the last was added, or nullptr.
    virtual IInventoryItem* Alternative() const = 0;
    virtual void AddItem(IInventoryItem* item) = 0;
    virtual void DropItem(IInventoryItem* item) = 0;
};

} // namespace Qorv
