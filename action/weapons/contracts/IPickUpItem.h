#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Qorv {

class IUnitController;

/// A pick-up on the ground. Members in slot order.
class IPickUpItem : public virtual ISender, public virtual ISubscriber {
public:
    ~IPickUpItem() override = default;

    virtual void PickUp() = 0;
    virtual void Drop() = 0;
    /// True when the unit took it.
    virtual bool Interact(IUnitController* unit) = 0;
};

} // namespace Qorv
