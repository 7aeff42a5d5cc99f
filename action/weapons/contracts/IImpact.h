#pragma once

#include "core/bus/MessageParameters.h"

namespace Qorv {

/// A change of a Settings set that a pick-up or buff applies. Members in slot order.
class IImpact {
public:
    virtual ~IImpact() = default;

    /// Receives the target settings and the behaviour that runs its routine.
    virtual void Begin(const MessageParameters& parameters) = 0;
    virtual void Apply() = 0;
    virtual void End() = 0;
};

} // namespace Qorv
