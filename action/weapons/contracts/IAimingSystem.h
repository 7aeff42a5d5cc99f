#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Qorv {

/// A weapon's aiming (marker).
class IAimingSystem : public virtual ISender, public virtual ISubscriber {
public:
    ~IAimingSystem() override = default;
};

} // namespace Qorv
