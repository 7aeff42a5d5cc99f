#pragma once

#include "core/bus/ISubscriber.h"

namespace Qorv {

/// A model's inverse-kinematics pass, reached as a subscriber.
class IIKController : public virtual ISubscriber {
public:
    ~IIKController() override = default;
};

} // namespace Qorv
