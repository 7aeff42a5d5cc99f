#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// A unit's identity as its hit points system reads it (marker).
class IHitPointsSystemHandler : public virtual ISubscriber {
public:
    ~IHitPointsSystemHandler() override = default;
};

} // namespace Qorv
