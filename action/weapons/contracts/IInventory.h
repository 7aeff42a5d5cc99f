#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

class IInventoryItem;

/// A unit's inventory. Members in slot order.
class IInventory : public virtual ISubscriber {
public:
    ~IInventory() override = default;

    virtual void Init() = 0;
    virtual bool TrySetItem(IInventoryItem* item, bool force) = 0;
    /// Takes up to need rounds from the consumable of that id; gives the count left.
    virtual int GetConsumable(int id, int need) = 0;
};

} // namespace Qorv
