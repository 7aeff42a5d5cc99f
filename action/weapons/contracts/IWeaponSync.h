#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// A remote unit's weapon view, which the peer side of the network match service drives: it
/// shows the weapon of an id and fires it. Members in slot order.
class IWeaponSync : public virtual ISubscriber {
public:
    ~IWeaponSync() override = default;

    /// Shows the weapon of that id.
    virtual void SetWeaponId(int id) = 0;
    /// Fires the shown weapon (its muzzle flash and sound).
    virtual void Attack() = 0;
};

} // namespace Qorv
