#pragma once

#include "core/bus/ISender.h"

namespace Qorv {

/// Marker of the senders pick-ups listen to.
class IPickUpSender : public virtual ISender {
public:
    ~IPickUpSender() override = default;
};

} // namespace Qorv
