/*
 * Loops events back to the local subscribers through one queue. RaiseEventAll and Receive differ
 * just in the sender they stamp; both feed Deliver, which drains the queue in order and lets
 * Resolve put players in front of a death's view ids before the event goes out.
 */
#include "action/match/room/OfflineEventsDispatcher.h"

#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

#include <string>

namespace Qorv {

void OfflineEventsDispatcher::RaiseEvent(NetEvent, const MessageParameters&) {
    // The offline room has no other peer.
}

void OfflineEventsDispatcher::RaiseEventAll(NetEvent event, const MessageParameters& payload) {
    // The sender is fixed as the event is raised, so a later SetLocalPlayer does not change events
    // still waiting.
    Deliver({event, payload, NetSender{localPlayer, true}});
}

void OfflineEventsDispatcher::Receive(NetEvent event, const MessageParameters& payload, NetSender sender) {
    Deliver({event, payload, sender});
}

void OfflineEventsDispatcher::Deliver(Pending pending) {
    queue.push_back(std::move(pending));
    // A subscriber raising B while A is handed on lands here: B stays queued for the outer loop,
    // and the call returns before B is heard.
    if (delivering) return;
    delivering = true;
    // Held weakly: a subscriber may destroy the room while an event is handed on.
    const Engine::Ref<OfflineEventsDispatcher> self(this);
    while (self && !queue.empty()) {
        // Taken off the queue before subscribers run, since they may append to it or destroy this
        // object.
        Pending next = std::move(queue.front());
        queue.pop_front();
        if (!Resolve(next)) continue;
        MessageParameters parameters{next.event};
        for (size_t i = 0; i < next.payload.Size(); ++i) parameters.Add(next.payload[i]);
        parameters.Add(next.sender);
        Event(Qorv::Message::NetMessageReceive, parameters);
    }
    if (self) delivering = false;
}

bool OfflineEventsDispatcher::Resolve(Pending& pending) const {
    if (pending.event != NetEvent::PlayerDead) return true;
    const int deadView = ExtensionMethods::Get<int>(pending.payload, 0);
    const int performerView = ExtensionMethods::Get<int>(pending.payload, 1);
    auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(Qorv::StaticType::Master));
    INetPlayer* dead = master ? master->GetPlayerByOwnerID(deadView) : nullptr;
    INetPlayer* performer = master ? master->GetPlayerByOwnerID(performerView) : nullptr;
    if (!dead || !performer) {
        Engine::Log::Error(Description() + ": PlayerDead of view " + std::to_string(deadView) + " by " +
                               std::to_string(performerView) + " dropped: the room has no such player",
                           this);
        return false;
    }
    // A payload of 7, 3 leaves as dead, performer, 7, 3.
    MessageParameters players{dead, performer};
    for (size_t i = 0; i < pending.payload.Size(); ++i) players.Add(pending.payload[i]);
    pending.payload = std::move(players);
    return true;
}

} // namespace Qorv
