#pragma once

#include "core/bus/ISender.h"

namespace Qorv {

/// Marker of the animation senders the weapon model switcher finds among its children.
class IAnimatorSender : public virtual ISender {
public:
    ~IAnimatorSender() override = default;
};

} // namespace Qorv
