#include "action/match/room/OfflineMaster.h"

#include "action/match/MatchChecks.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/NetChecks.h"
#include "core/BattleResult.h"
#include "core/ExtensionsBase.h"
#include "core/ResultContext.h"

namespace Qorv {

void OfflineMaster::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::NetEventsDispatcher, this); }

void OfflineMaster::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::NetEventsDispatcher, this);
    StaticBehaviour::OnDestroyed();
}

INetPlayer* OfflineMaster::GetPlayerByOwnerID(int performerId) {
    auto it = players.find(performerId);
    return it != players.end() ? it->second.Get() : nullptr;
}

void OfflineMaster::AddPlayer(INetPlayer* player) {
    if (!player) return;
    const ISync* sync = player->Sync();
    players[sync ? sync->ViewID() : player->PlayerID()] = Engine::Ref<INetPlayer>(player);
}

void OfflineMaster::RemovePlayer(int viewId) { players.erase(viewId); }

void OfflineMaster::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::NetMessageReceive) OnNetEvent(parameters);
}

void OfflineMaster::OnNetEvent(const MessageParameters& parameters) {
    const auto event = ExtensionMethods::Get<NetEvent>(parameters, 0);
    if (event == NetEvent::GamePhase) {
        std::optional<GamePhase> next = MatchChecks::PhaseFrom(parameters, Description() + " GamePhase");
        if (!next) return;
        phase = *next;
        Event(Qorv::Message::GamePhase, {static_cast<int>(phase)});
    } else if (event == NetEvent::Timer) {
        if (!NetChecks::FromMaster(parameters, Description() + " Timer")) return;
        Event(Qorv::Message::Timer, {ExtensionMethods::Get<int>(parameters, 0), phase});
    }
}

} // namespace Qorv
