#pragma once

#include "core/registry/IStatic.h"

#include <vector>

namespace Qorv {

class IAimingTarget;

/// The aim targets service. Members in slot order.
class IAimer : public virtual IStatic {
public:
    ~IAimer() override = default;

    virtual std::vector<IAimingTarget*> Targets() const = 0;
    virtual void AddTarget(IAimingTarget* target) = 0;
    virtual void RemoveTarget(IAimingTarget* target) = 0;
};

} // namespace Qorv
