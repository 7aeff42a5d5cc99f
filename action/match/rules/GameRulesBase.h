#pragma once

#include "action/match/contracts/GamePhase.h"
#include "action/match/contracts/IGameRulesProcessor.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <map>
#include <string>

namespace Qorv {

class INetPlayer;

/// The rules of one networked match, run on every peer of the room. It listens to the network
/// events service: players join (NetEvent::PlayerInstatiated), die (PlayerDead) and leave
/// (PlayerExit), and the master's phases and times (GamePhase, Timer) become battle feed rows,
/// announcements, times and results for the UI hub. The master alone drives the clock: once
/// minPlayers have joined it waits waitTime seconds, plays gameTime seconds and enters the result;
/// every peer then counts waitTime down and leaves the room.
///
/// What a peer may tell: phases and times only the master, a death only the peer that plays the
/// dead unit or the master (which hosts the bots), and a join only for a view no other player
/// holds. A team number outside 0 .. maxPlayers - 1 is not counted. Refusals log one error line.
/// Designer fields: "waitTime" (60 s), "gameTime" (60 s), "minPlayers" (2), "maxPlayers" (6).
class GameRulesBase : public Engine::Object, public IGameRulesProcessor {
public:
    int waitTime = 60;
    int gameTime = 60;
    int minPlayers = 2;
    int maxPlayers = 6;

    void DeclareFields(Engine::FieldVisitor& v);

    const std::map<int, TeamNet>& Teams() override { return teams; }
    void Start() override;
    void OnDestroy() override;
    void OnStartGame() override;
    void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;
    void OnPlayerLoaded(INetPlayer* player) override;

    /// "[GameRulesBase]"; it cannot be set.
    std::string Description() const override { return "[GameRulesBase]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    GamePhase Phase() const { return phase; }
    /// The joined players by view id.
    const std::map<int, Engine::Ref<INetPlayer>>& Players() const { return players; }

protected:
    virtual void OnEndGame();
    virtual void OnStartExit();
    virtual void OnStartWaiting();
    virtual void OnPlayerExit(int viewId);

    /// Whether a team number may be counted; logs one error line when not.
    bool ValidTeam(int team, const char* what) const;
    /// Counts the teams' players and scores here.
    std::map<int, TeamNet> teams;

private:
    using Callback = void (GameRulesBase::*)();
    static Engine::Routine Timer(Engine::Ref<GameRulesBase> self, int seconds, Callback callback);
    void StartTimer(int seconds, Callback callback);
    void OnNetEvent(const MessageParameters& parameters);
    void OnPhase(const MessageParameters& parameters);
    void RaisePhase(GamePhase next);
    void FeedRow(const std::string& first, const std::string& second, const char* label, int team) const;

    std::map<int, Engine::Ref<INetPlayer>> players;
    GamePhase phase = GamePhase::WaitingForPlayers;
};

} // namespace Qorv
