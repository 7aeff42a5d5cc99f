#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// Marker of the listeners of a pick-up.
class IPickUpSubscriber : public virtual ISubscriber {
public:
    ~IPickUpSubscriber() override = default;
};

} // namespace Qorv
