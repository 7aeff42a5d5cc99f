#pragma once

#include "action/units/contracts/IAIDispacther.h"
#include "core/registry/StaticBehaviour.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {
class ColliderInfo;
class Data;
class IAI;
namespace BOTS {
class AIHollocks;
}
} // namespace Qorv

namespace Qorv::MABBEX {

class DataUnitMabbex;
class DataUnitsMabbex;
class PlayerMabbex;

/// The follower round's bot dispatcher (StaticType::AIDispatcher). Sized by the device's memory
/// when it starts (a share of `referenceMemoryMax` MB, at most 1): a pool of 500 to 1,000 walkers
/// and a cap of 175 to 330 free walkers on the ground.
///
/// When the round starts (Message::GamePhase [Game]) it makes the whole pool at once (waiting under
/// the inactive pool parent, so they cost nothing until taken), brings a tenth of the cap onto
/// the ground one walker a frame, names the rival bands, and makes `botsCount` rival bands (teams
/// 1 to 9): each with a skin (the neutral one in its team's material about half the time, else a
/// random skin that is neither neutral nor the player's), a nick, and members for its rank (the
/// first rewards of the ranks 2 to level - 2, and 10 more now and then from level 4). Then it
/// refills the ground every `timer` seconds by a tenth of the missing walkers (at least one, one
/// a frame) until the pool is empty.
///
/// SetBot makes any unit a bot of a team (equipped by the round manager, with its own brain);
/// SpawnBots makes fresh walkers during a round (after a kill, under "x2", the ten-walker bonus).
/// The round's end (Message::GamePhase [Result], the respawn page) freezes every bot; the base
/// page destroys them and the pool.
///
/// Designer fields: "maxNeutralsCount", "maxNeutralsOnScene", "botsCount", "timer",
/// "referenceMemoryMax", "agression", "killBonus", "nicks", "nicksJson", "bonusProbability",
/// "poolParent".
class AIDispatcherSingle : public StaticBehaviour, public virtual IAIDispacther {
public:
    /// Spawn distance checks: a walker needs 2 m free around its point, a band leader 50 m.
    static constexpr float WalkerClearance = 2.0f;
    static constexpr float LeaderClearance = 50.0f;
    /// Extra members a band of level 4 or more gets with bonusProbability.
    static constexpr int BonusMembers = 10;

    Clamper maxNeutralsCount{500.0f, 750.0f, 1000.0f};
    Clamper maxNeutralsOnScene{175.0f, 250.0f, 330.0f};
    int botsCount = 9;
    float timer = 0.025f;
    int referenceMemoryMax = 3072;
    Clamper agression{60.0f, 80.0f, 100.0f};
    int killBonus = 10;
    std::vector<std::string> nicks;
    std::string nicksJson;
    float bonusProbability = 0.07f;
    Engine::Ref<Engine::SceneObject> poolParent;

    void DeclareFields(Engine::FieldVisitor& v);

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AIDispatcher; }
    /// Message::ProfileLoaded binds the skins; Message::GamePhase [Game] starts the round, [Result]
    /// ends it; Message::SetPage [Respawn] ends it, [Base] destroys the bots.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IAIDispacther
    const std::vector<std::string>& Nicks() const override { return nicks; }
    /// Equips the unit for the round as a bot of the team in the skin, with a new brain: a
    /// walker's (team -1) or a band leader's, whose aggression and search distance follow the
    /// band's rank level.
    void SetBot(ColliderInfo* bot, int team, Data* data) override;
    /// During a round, count fresh walkers (-1: killBonus) within 2 m of the position, marked
    /// as spawned; nothing outside a round.
    void SpawnBots(glm::vec3 position, int count) override;
    void SetOwner(int oldTeam, int newTeam, IAI* bot) override;

    /// Sizes the pool and the cap from the device's memory in MB.
    void ApplyMemory(int megabytes);
    /// A unit of the skin at a free neutral spawn point (the team's material on a neutral skin of
    /// a band), not yet a bot; nullptr when the template cannot be made.
    ColliderInfo* InstantiateBotToPool(int team, DataUnitMabbex* skin);
    /// InstantiateBotToPool, then SetBot.
    ColliderInfo* InstantiateBot(int team, DataUnitMabbex* skin);
    /// The first pooled walker, out of the pool and made a bot; nullptr when the pool is empty.
    ColliderInfo* GetBotFromPool(int team, DataUnitMabbex* skin);
    void StartGame();
    void EndGame();
    void DestroyBots();

    bool Started() const { return started; }
    /// Units of a team on the ground (-1: free walkers).
    int TeamCount(int team) const;
    /// Walkers still waiting in the pool.
    int PoolCount() const { return static_cast<int>(pool.size() - poolFront); }
    /// The bot brains made this round that are still there.
    std::vector<BOTS::AIHollocks*> Bots() const;
    /// The rival bands made this round that are still there, by team.
    std::vector<PlayerMabbex*> Bands() const;
    /// The level bonus of a band of rank level L: the first rewards of the ranks of index 2 to
    /// L - 2, each cut to a whole number.
    int LevelBonus(int level);
    /// The walkers the ground takes at the next refill check with n free walkers on it.
    int RefillCount(int onGround) const;
    /// The parent of the waiting walkers (the designer's, else one of its own).
    Engine::SceneObject* PoolParent();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Bots(Engine::Ref<AIDispatcherSingle> self);
    void MakePool(DataUnitMabbex* neutral);
    void ReadNicks();
    // A new rival band of a team: its leader, made a bot and named.
    PlayerMabbex* MakeBand(int team, DataUnitMabbex* neutral);
    // A fresh walker taken into a band at its follow point.
    void AddMember(PlayerMabbex* band, DataUnitMabbex* neutral);
    DataUnitsMabbex* Units();

    bool started = false;
    Engine::Ref<DataUnitsMabbex> dataUnits;
    int number = 0;
    std::map<int, int> teams;
    std::vector<Engine::Ref<BOTS::AIHollocks>> bots;
    std::vector<Engine::Ref<PlayerMabbex>> bands;
    Engine::RoutineHandle botsRoutine;
    std::vector<Engine::Ref<ColliderInfo>> pool;
    size_t poolFront = 0;
    Engine::Ref<Engine::SceneObject> ownPoolParent;
};

} // namespace Qorv::MABBEX
