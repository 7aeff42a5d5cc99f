/*
 * Keeps one kind's items in order of addition and remembers a current and an alternative item
 * beside the list. Readers skip entries whose object is gone; the entries themselves are erased at
 * the next AddItem or DropItem. The size limit is not checked here, so the caller must do it
 * before adding.
 */
#include "action/weapons/inventory/InventorySlot.h"
#include "action/weapons/inventory/HeldItem.h"

#include "action/weapons/contracts/IInventoryItem.h"

#include <algorithm>

namespace Qorv {

std::vector<IInventoryItem*> InventorySlot::Items() const {
    std::vector<IInventoryItem*> out;
    for (const HeldItem& held : items)
        if (IInventoryItem* item = held.Get()) out.push_back(item);
    return out;
}

int32_t InventorySlot::CurrentSize() const { return static_cast<int32_t>(Items().size()); }

bool InventorySlot::Contains(const IInventoryItem* item) const {
    if (!item) return false;
    return std::any_of(items.begin(), items.end(), [item](const HeldItem& held) { return held.Get() == item; });
}

void InventorySlot::AddItem(IInventoryItem* item) {
    if (!item) return;
    // Dead entries go first, so that front() below is a live item. With A and B held, adding C
    // makes A the alternative and C the current; on an empty list the alternative keeps its former
    // value.
    std::erase_if(items, [](const HeldItem& held) { return held.Get() == nullptr; });
    if (!items.empty()) alternative = items.front();
    items.emplace_back(item);
    current = items.back();
}

void InventorySlot::DropItem(IInventoryItem* item) {
    std::erase_if(items, [item](const HeldItem& held) { return held.Get() == nullptr || held.Get() == item; });
}

} // namespace Qorv
