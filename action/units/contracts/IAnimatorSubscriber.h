#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// Marker of the animation listeners a weapon finds among its children.
class IAnimatorSubscriber : public virtual ISubscriber {
public:
    ~IAnimatorSubscriber() override = default;
};

} // namespace Qorv
