#pragma once

#include "action/weapons/contracts/IInventorySlot.h"
#include "engine/Object.h"

#include <memory>

namespace Qorv {

/// An inventory's hold on one item: an item on a scene object is watched, so once its object is
/// destroyed it reads as absent; a plain item (a Consumable) is held as given.
class HeldItem {
public:
    HeldItem() = default;
    explicit HeldItem(IInventoryItem* item);

    /// The item while it lives, else nullptr.
    IInventoryItem* Get() const { return (item && (!life || *life)) ? item : nullptr; }

private:
    IInventoryItem* item = nullptr;
    std::shared_ptr<Engine::Object*> life;
};

} // namespace Qorv
