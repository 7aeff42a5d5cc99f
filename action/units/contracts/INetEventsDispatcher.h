#pragma once

#include "action/units/contracts/NetEvent.h"
#include "core/registry/IStatic.h"
#include "core/bus/MessageParameters.h"

namespace Qorv {

/// The network events service of the network match service (StaticType::NetEventsDispatcher);
/// not part of this program. Events received from peers reach its subscribers as
/// Message::NetMessageReceive (layout: core/bus/Message.h). Members in slot order.
class INetEventsDispatcher : public virtual IStatic {
public:
    ~INetEventsDispatcher() override = default;

    /// Raises an event to the other peers.
    virtual void RaiseEvent(NetEvent event, const MessageParameters& payload) = 0;
    /// Raises an event to every peer, this one included.
    virtual void RaiseEventAll(NetEvent event, const MessageParameters& payload) = 0;
};

} // namespace Qorv
