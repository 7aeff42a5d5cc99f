#pragma once

#include "core/bus/ISender.h"

#include <string>

namespace Qorv {

/// The network sync view on a networked unit, given by the network match service (which this
/// program does not hold). A remote unit's controller listens to it. Members in slot order.
class ISync : public virtual ISender {
public:
    ~ISync() override = default;

    /// The unit is simulated on this device.
    virtual bool IsLocal() const = 0;
    /// The unit belongs to this device's player.
    virtual bool IsMine() const = 0;
    /// The view's number among the peers.
    virtual int ViewID() const = 0;
    virtual std::string NickName() const = 0;
    virtual int Team() const = 0;
};

} // namespace Qorv
