#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// An object that takes collision and explosion damage (marker).
class IDamageableObject : public virtual ISubscriber {
public:
    ~IDamageableObject() override = default;
};

} // namespace Qorv
