#pragma once

#include "action/match/contracts/GamePhase.h"
#include "action/units/contracts/IMaster.h"
#include "core/types/BattleResult.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <map>

namespace Qorv {

/// The match master of the offline room (StaticType::Master). It knows the room's players by view
/// id (the performer id of their weapons), and hands the match clock on to its subscribers (the
/// statistics and the battle screens): NetEvent::GamePhase from the room's master becomes
/// Message::GamePhase [int phase], NetEvent::Timer becomes Message::Timer [int seconds left,
/// GamePhase], and the result phase Message::Result [true, BattleResult, ResultContext] (the
/// outcome by the team scores of the match rules, StaticType::GameRules). A death at the hand of
/// this device's player (not its own) is a frag: Message::StatisticUpdate [Frags, 1, true] to the
/// statistics and the frag ladder. Events
/// from another peer, and phases the match does not have, are refused with an error line.
/// Designer fields: "teamDamage" (false).
class OfflineMaster : public StaticBehaviour, public IMaster {
public:
    bool teamDamage = false;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, teamDamage); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Master; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    INetPlayer* GetPlayerByOwnerID(int performerId) override;
    bool TeamDamage() const override { return teamDamage; }
    /// Every unit of the room lives on this device, whose hit points have applied the damage
    /// already: there is no peer to tell.
    void Damage(int, int, float, int) override {}
    /// The master keeps no hit points systems.
    void RemoveHPSystem(IHitPointsSystem*) override {}

    /// Enters a player of the room under its view id (its sync's ViewID); a second one under
    /// the same id replaces the first. nullptr is ignored.
    void AddPlayer(INetPlayer* player);
    void RemovePlayer(int viewId);
    /// The room's players by view id (destroyed units read as empty).
    const std::map<int, Engine::Ref<INetPlayer>>& Players() const { return players; }

    /// The local player's team number.
    int Team() const { return team; }
    void SetTeam(int value) { team = value; }
    /// The phase last announced by the room's master.
    GamePhase Phase() const { return phase; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// The local team's outcome by the rules' team scores: Victory above every other team (or
    /// alone), Defeat below one, Draw level with the best; Timeout without a team score.
    BattleResult Outcome() const;
    void OnNetEvent(const MessageParameters& parameters);

    std::map<int, Engine::Ref<INetPlayer>> players;
    int team = 0;
    GamePhase phase = GamePhase::WaitingForPlayers;
};

} // namespace Qorv
