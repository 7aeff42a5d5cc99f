#pragma once

#include "action/weapons/contracts/IInventorySlot.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <vector>
#include "action/weapons/inventory/HeldItem.h"

namespace Qorv {

/// The items of one kind in an inventory, with a size limit (negative: none). Items whose objects
/// were destroyed drop out of the list by themselves.
class InventorySlot : public IInventorySlot {
public:
    InventorySlot(ItemShopType type, int32_t maxSize) : type(type), maxSize(maxSize) {}

    ItemShopType ItemType() const override { return type; }
    std::vector<IInventoryItem*> Items() const override;
    int32_t MaxSize() const override { return maxSize; }
    int32_t CurrentSize() const override;
    IInventoryItem* Current() const override { return current.Get(); }
    IInventoryItem* Alternative() const override { return alternative.Get(); }
    /// With items already in the list the first becomes the alternative; the item is appended and
    /// becomes the current one.
    void AddItem(IInventoryItem* item) override;
    /// Removes the item from the list; the current and the alternative stay as they are.
    void DropItem(IInventoryItem* item) override;

    bool Contains(const IInventoryItem* item) const;
    /// Empties the list.
    void Clear() { items.clear(); }

private:
    ItemShopType type;
    int32_t maxSize;
    std::vector<HeldItem> items;
    HeldItem current;
    HeldItem alternative;
};

} // namespace Qorv
