#pragma once

#include "action/weapons/contracts/BuffInteractorType.h"
#include "core/bus/ISender.h"

namespace Qorv {

class IImpact;

/// Applies impacts to its unit or weapon.
class IBuffInteractor : public virtual ISender {
public:
    ~IBuffInteractor() override = default;

    virtual BuffInteractorType Type() const = 0;
    virtual void Interact(IImpact* impact) = 0;
};

} // namespace Qorv
