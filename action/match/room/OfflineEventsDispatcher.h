#pragma once

#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/weapons/contracts/NetSender.h"
#include "core/registry/StaticBehaviour.h"

#include <deque>

namespace Qorv {

/// The network events service of the offline room (StaticType::NetEventsDispatcher). The room has
/// one peer, this device, which is its master: RaiseEventAll hands the event straight back to the
/// subscribers as Message::NetMessageReceive (layout: core/bus/Message.h); RaiseEvent
/// (to the other peers) reaches nobody. Receive is where a peer's event comes in, stamped with its
/// sender. Events raised while one is being handed on wait their turn, so every subscriber hears
/// them in the order they were raised.
///
/// A PlayerDead payload [int dead view, int performer view] is handed on as the two players the
/// match master knows by those views, the ids after them; one whose views the master does not know
/// is dropped with an error line.
class OfflineEventsDispatcher : public StaticBehaviour, public INetEventsDispatcher {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::NetEventsDispatcher; }

    void RaiseEvent(NetEvent event, const MessageParameters& payload) override;
    void RaiseEventAll(NetEvent event, const MessageParameters& payload) override;
    /// A peer's event arrives.
    void Receive(NetEvent event, const MessageParameters& payload, NetSender sender);

    /// This device's player number, which its own events carry (set by the room).
    void SetLocalPlayer(int playerId) { localPlayer = playerId; }

private:
    struct Pending {
        NetEvent event;
        MessageParameters payload;
        NetSender sender;
    };
    void Deliver(Pending pending);
    bool Resolve(Pending& pending) const;

    std::deque<Pending> queue;
    bool delivering = false;
    int localPlayer = -1;
};

} // namespace Qorv
