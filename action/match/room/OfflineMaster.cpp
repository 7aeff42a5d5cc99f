/*
 * Translates the room's network events into game messages. It subscribes to the events dispatcher
 * on start, and OnNetEvent sorts what arrives: a phase is stored and passed on, a clock tick goes
 * out with the stored phase, and a death may become a frag. AddPlayer fills the table that player
 * lookups read, and the team given to SetTeam decides whose side the final outcome is told from.
 */
#include "action/match/room/OfflineMaster.h"

#include "action/match/MatchChecks.h"
#include "action/match/contracts/IGameRules.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/NetChecks.h"
#include "core/types/BattleResult.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/StatisticUpdateMessage.h"
#include "core/types/ResultContext.h"
#include "core/types/StatisticParameter.h"

#include <algorithm>

namespace Qorv {

void OfflineMaster::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::NetEventsDispatcher, this); }

void OfflineMaster::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::NetEventsDispatcher, this);
    StaticBehaviour::OnDestroyed();
}

// Null both for an unknown id and for a player destroyed since it was added.
INetPlayer* OfflineMaster::GetPlayerByOwnerID(int performerId) {
    auto it = players.find(performerId);
    return it != players.end() ? it->second.Get() : nullptr;
}

void OfflineMaster::AddPlayer(INetPlayer* player) {
    if (!player) return;
    const ISync* sync = player->Sync();
    // A player without a sync is filed under its PlayerID.
    players[sync ? sync->ViewID() : player->PlayerID()] = Engine::Ref<INetPlayer>(player);
}

void OfflineMaster::RemovePlayer(int viewId) { players.erase(viewId); }

BattleResult OfflineMaster::Outcome() const {
    auto* rules = dynamic_cast<IGameRules*>(ExtensionsBase::Instance(Qorv::StaticType::GameRules));
    if (!rules) return BattleResult::Timeout;
    const std::map<int, TeamNet>& teams = rules->Teams();
    auto own = teams.find(team);
    if (own == teams.end()) return BattleResult::Timeout;
    // Stays -1 when the rules list no other team, which counts as a victory. An own score of 5
    // against 3 and 5 gives best = 5 and a draw.
    int best = -1;
    for (const auto& [number, record] : teams)
        if (number != team) best = std::max(best, record.Score);
    if (best < 0 || own->second.Score > best) return BattleResult::Victory;
    return own->second.Score < best ? BattleResult::Defeat : BattleResult::Draw;
}

void OfflineMaster::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::NetMessageReceive) OnNetEvent(parameters);
}

void OfflineMaster::OnNetEvent(const MessageParameters& parameters) {
    const auto event = ExtensionMethods::Get<NetEvent>(parameters, 0);
    if (event == NetEvent::GamePhase) {
        std::optional<GamePhase> next = MatchChecks::PhaseFrom(parameters, Description() + " GamePhase");
        if (!next) return;
        // Stored before the messages go out, so a subscriber calling Phase() gets the new value.
        phase = *next;
        Event(Qorv::Message::GamePhase, {static_cast<int>(phase)});
        if (phase == GamePhase::Result)
            Event(Qorv::Message::Result, {true, Outcome(), ResultContext::CalculatedResult});
    } else if (event == NetEvent::PlayerDead) {
        INetPlayer* dead = ExtensionMethods::Get<INetPlayer*>(parameters, 0);
        INetPlayer* performer = ExtensionMethods::Get<INetPlayer*>(parameters, 1);
        if (!dead || !performer || dead == performer) return;
        if (!MatchChecks::DeathFromOwner(parameters, dead, Description() + " PlayerDead")) return;
        const ISync* sync = performer->Sync();
        // The connector passes isMine as false for bots, so a bot's kill ends here uncounted.
        if (!sync || !sync->IsMine()) return;
        // A frag of this device's player: the statistics and the frag ladder count it.
        const MessageParameters frag = StatisticUpdateMessage{StatisticParameter::Frags, 1.0f, true}.Parameters();
        ExtensionsBase::Reaction(Qorv::StaticType::Statistics, Qorv::Message::StatisticUpdate, frag);
        ExtensionsBase::Reaction(Qorv::StaticType::BattleRankSystem, Qorv::Message::StatisticUpdate, frag);
    } else if (event == NetEvent::Timer) {
        if (!NetChecks::FromMaster(parameters, Description() + " Timer")) return;
        // Pairs the seconds with the phase of the last accepted GamePhase event, WaitingForPlayers
        // until one arrives.
        Event(Qorv::Message::Timer, {ExtensionMethods::Get<int>(parameters, 0), phase});
    }
}

} // namespace Qorv
