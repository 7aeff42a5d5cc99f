/*
 * Turns network events into match state and UI messages, and on the master also moves the match
 * through its phases. An event enters at Reaction, is sorted by OnNetEvent and reaches a handler
 * that updates the players, teams or phase and posts to the UI hub. Phases chain through
 * countdowns: OnStartWaiting raises its phase and its timer ends in OnStartGame, whose own timer
 * ends in OnEndGame. OnPhase reacts to a phase that arrived as an event, and starts the countdown
 * to the exit. Start subscribes to the events; OnDestroy ends the subscription and the countdown.
 */
#include "action/match/rules/GameRulesBase.h"

#include "action/match/MatchChecks.h"
#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/NetChecks.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/types/ResultContext.h"
#include "engine/Log.h"

namespace Qorv {

namespace {

// Every feed row shows the same picture, whatever the weapon or the event.
constexpr const char* FeedIcon = "/Textures/BattleIcons/AssaultRifle01_Icon";

INetEventsDispatcher* Events() {
    return dynamic_cast<INetEventsDispatcher*>(ExtensionsBase::Instance(StaticType::NetEventsDispatcher));
}

// Without a connector service this peer does not count as the master, so it neither starts the
// waiting phase nor raises timer events.
bool IsMaster() {
    auto* connector = dynamic_cast<IConnector*>(ExtensionsBase::Instance(StaticType::Connector));
    return connector && connector->IsMaster();
}

void ToUI(Qorv::Message message, const MessageParameters& parameters) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

void GameRulesBase::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, waitTime);
    QORV_FIELD(v, gameTime);
    QORV_FIELD(v, minPlayers);
    QORV_FIELD(v, maxPlayers);
}

void GameRulesBase::Start() { ExtensionsBase::AddSubscriber(StaticType::NetEventsDispatcher, this); }

// The countdown is stopped under the same key, this, that StartTimer started it with.
void GameRulesBase::OnDestroy() {
    ExtensionsBase::RemoveSubscriber(StaticType::NetEventsDispatcher, this);
    if (auto* routines = dynamic_cast<IRoutines*>(ExtensionsBase::Instance(StaticType::Routines)))
        routines->StopStaticRoutine(this);
}

bool GameRulesBase::ValidTeam(int team, const char* what) const {
    if (team >= 0 && team < maxPlayers) return true;
    Engine::Log::Error(Description() + " " + what + ": no team " + std::to_string(team));
    return false;
}

void GameRulesBase::FeedRow(const std::string& first, const std::string& second, const char* label, int team) const {
    ToUI(Qorv::Message::BattleMessageRequest, {first, second, std::string(label), std::string(FeedIcon), team});
}

// Countdown: one second of game time a step, each step raises the seconds left (from the master),
// and the callback runs right after 0 was raised.
Engine::Routine GameRulesBase::Timer(Engine::Ref<GameRulesBase> self, int seconds, Callback callback) {
    // The test for 0 comes before the wait, so a countdown of 0 or less runs its callback at once
    // and raises no Timer event.
    while (true) {
        if (!self) co_return;
        if (seconds <= 0) {
            (self.Get()->*callback)();
            co_return;
        }
        co_await Engine::WaitSeconds(1.0);
        // The rules object can be destroyed during the wait, so the reference is tested again
        // before anything is done with it.
        if (!self) co_return;
        // From 60 the values raised are 59 down to 0, one a second; the next pass then finds 0 and
        // runs the callback without another wait.
        --seconds;
        // The other peers hear the master's clock; a second one would count twice.
        if (IsMaster())
            if (INetEventsDispatcher* events = Events()) events->RaiseEventAll(NetEvent::Timer, {seconds});
    }
}

void GameRulesBase::StartTimer(int seconds, Callback callback) {
    auto* routines = dynamic_cast<IRoutines*>(ExtensionsBase::Instance(StaticType::Routines));
    if (!routines) {
        Engine::Log::Error(Description() + ": no routine host, the countdown does not run");
        return;
    }
    routines->StartStaticRoutine(this, Timer(Engine::Ref<GameRulesBase>(this), seconds, callback));
}

// The phase is set here before the event goes out, so a join handled right afterwards already sees
// that waiting is over and does not start a second countdown.
void GameRulesBase::RaisePhase(GamePhase next) {
    phase = next;
    if (INetEventsDispatcher* events = Events()) events->RaiseEventAll(NetEvent::GamePhase, {static_cast<int>(next)});
}

void GameRulesBase::OnStartWaiting() {
    Engine::Log::Error("OnStartWaiting");
    RaisePhase(GamePhase::WaitingForStart);
    StartTimer(waitTime, &GameRulesBase::OnStartGame);
}

void GameRulesBase::OnStartGame() {
    Engine::Log::Error("OnStartGame");
    RaisePhase(GamePhase::Game);
    StartTimer(gameTime, &GameRulesBase::OnEndGame);
}

void GameRulesBase::OnEndGame() {
    Engine::Log::Error("OnEndGame");
    RaisePhase(GamePhase::Result);
}

void GameRulesBase::OnStartExit() {
    Engine::Log::Error("OnStartExit");
    ExtensionsBase::Reaction(StaticType::Connector, Qorv::Message::Disconnect, {});
}

void GameRulesBase::OnPlayerLoaded(INetPlayer* player) {
    if (!player) return;
    // Keyed by view id, so a player reported twice is counted once towards minPlayers.
    players[MatchChecks::ViewOf(player)] = Engine::Ref<INetPlayer>(player);
    Engine::Log::Warning("OnPlayerLoaded: " + player->NickName() + "; " + std::to_string(players.size()) + "/" +
                         std::to_string(minPlayers));
    FeedRow(player->NickName(), std::string(), "label_connected", player->TeamID());
    // With minPlayers 2 the first join gives 1/2 and nothing happens; the second starts the
    // waiting. A third join finds the phase already moved on, so the countdown is not restarted.
    if (IsMaster() && static_cast<int>(players.size()) >= minPlayers && phase == GamePhase::WaitingForPlayers)
        OnStartWaiting();
}

void GameRulesBase::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
    if (!player) {
        Engine::Log::Error("Player is null!");
        return;
    }
    if (!performer) {
        Engine::Log::Error("Performer is null!");
        return;
    }
    // The killer first in its team's colour, the victim in its own.
    ToUI(Qorv::Message::BattleMessageRequest, {performer->NickName(), player->NickName(), std::string("label_kill"),
                                               std::string(FeedIcon), performer->TeamID(), player->TeamID()});
}

// The entry goes even when its player object is already gone; then there is no name or team left
// to read, so no feed row appears. The team's score stays when its player leaves.
void GameRulesBase::OnPlayerExit(int viewId) {
    auto it = players.find(viewId);
    if (it == players.end()) return;
    INetPlayer* player = it->second.Get();
    players.erase(it);
    if (!player) return;
    const int team = player->TeamID();
    FeedRow(player->NickName(), std::string(), "label_disconnected", team);
    auto record = teams.find(team);
    if (record == teams.end()) return;
    std::erase_if(record->second.Players, [player](const Engine::Ref<INetPlayer>& p) { return p.Get() == player; });
}

void GameRulesBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::NetMessageReceive) OnNetEvent(parameters);
}

void GameRulesBase::OnNetEvent(const MessageParameters& parameters) {
    const auto event = ExtensionMethods::Get<NetEvent>(parameters, 0);
    switch (event) {
    case NetEvent::GamePhase:
        OnPhase(parameters);
        break;
    case NetEvent::Timer:
        // The event brings only the seconds; the phase sent to the UI with them is the one this
        // peer holds.
        if (NetChecks::FromMaster(parameters, Description() + " Timer"))
            ToUI(Qorv::Message::Timer, {ExtensionMethods::Get<int>(parameters, 0), phase});
        break;
    case NetEvent::PlayerDead: {
        INetPlayer* dead = ExtensionMethods::Get<INetPlayer*>(parameters, 0);
        // The sender is checked before OnPlayerDeath runs, because derived rules count scores
        // there.
        if (!MatchChecks::DeathFromOwner(parameters, dead, Description() + " PlayerDead")) break;
        OnPlayerDeath(dead, ExtensionMethods::Get<INetPlayer*>(parameters, 1));
        break;
    }
    case NetEvent::PlayerInstatiated: {
        INetPlayer* player = ExtensionMethods::Get<INetPlayer*>(parameters, 0);
        if (player) {
            auto held = players.find(MatchChecks::ViewOf(player));
            // Only a live, different player under the same view blocks the join. The same player
            // again, or an entry whose object is gone, passes and is overwritten.
            if (held != players.end() && held->second && held->second.Get() != player) {
                Engine::Log::Error(Description() + " PlayerInstatiated refused: view " + std::to_string(held->first) +
                                   " is " + held->second->NickName() + "'s");
                break;
            }
        }
        OnPlayerLoaded(player);
        break;
    }
    case NetEvent::PlayerExit:
        OnPlayerExit(ExtensionMethods::Get<int>(parameters, 0));
        break;
    default:
        // A defined event that these rules have no case for is ignored silently; only a number
        // outside the enum is logged.
        if (!Engine::EnumNames<NetEvent>::IsDefined(event))
            Engine::Log::Error(Description() + ": unknown network event " + std::to_string(static_cast<int>(event)) +
                               " dropped");
        break;
    }
}

void GameRulesBase::OnPhase(const MessageParameters& parameters) {
    const std::optional<GamePhase> next = MatchChecks::PhaseFrom(parameters, Description() + " GamePhase");
    if (!next) return;
    phase = *next;
    ToUI(Qorv::Message::Annoncement, {"label_" + ToString(phase)});
    if (phase == GamePhase::Result) {
        ToUI(Qorv::Message::Result, {ResultContext::CalculatedResult, true});
        // Not limited to the master: each peer that accepts the Result phase counts down by itself
        // and disconnects at the end.
        StartTimer(waitTime, &GameRulesBase::OnStartExit);
    } else if (phase == GamePhase::Game) {
        ToUI(Qorv::Message::Result, {false});
    }
}

} // namespace Qorv
