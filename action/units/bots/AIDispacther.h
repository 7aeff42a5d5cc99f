#pragma once

#include "action/units/contracts/IAIDispacther.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Qorv {
class IConnector;
}

namespace Qorv::BOTS {

/// The bot dispatcher of a networked match room (StaticType::AIDispatcher). After the local
/// player joins a room it announces made-up players "bot_<n>" (id 8000 + n + 1) in passes, and
/// a burst when the match master says the battle is about to start; after the first level load
/// the bots announced so far are spawned through the room connector, one every 3 seconds. It
/// belongs to its scene (it does not survive scene loads).
///
/// A room never gets more than maxBots bots announced. Bots announced once the spawning is over
/// are never spawned, so they are not counted in CurrentBots. The burst is taken only from the
/// match master.
///
/// Designer fields: "timeToInstantiation", "maxBots", "instantiationDelay".
class AIDispacther : public SceneBehaviourBase, public StaticService, public virtual IAIDispacther {
public:
    /// Seconds between spawns.
    static constexpr double SpawnDelay = 3.0;
    /// The first bot's player id is this plus 1.
    static constexpr int BotIdBase = 8000;

    int timeToInstantiation = 10;
    int maxBots = 9;
    int instantiationDelay = 10;

    void DeclareFields(Engine::FieldVisitor& v);

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AIDispatcher; }
    bool IsEmpty() const override { return false; }
    /// "[AIDispacther] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Bots announced and waiting to be spawned.
    int CurrentBots() const override { return currentBots; }
    const std::vector<std::string>& Nicks() const override { return nicks; }
    void SetNicks(std::vector<std::string> value) { nicks = std::move(value); }
    void SetBot(ColliderInfo*, int, Data*) override {}
    void SpawnBots(glm::vec3, int) override {}
    /// One bot fewer (never below none).
    void RemoveBot() override;
    void SetOwner(int, int, IAI*) override {}

    /// Announces one bot to the room.
    void AddBot();
    /// Bots announced in this room so far.
    int AnnouncedBots() const { return announced; }

protected:
    void OnCreated() override { SaveInstance(); }
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine JoinTimer(AIDispacther* self);
    static Engine::Routine Spawn(AIDispacther* self);
    // Announces up to count bots, as many as maxBots still allows.
    void Announce(int count);
    void PrepareToStartBattle(const MessageParameters& parameters);
    IConnector* Connector() const;

    int currentBots = 0;
    int announced = 0;
    bool spawningOver = false;
    bool spawnStarted = false;
    Engine::RoutineHandle timerRoutine;
    Engine::RoutineHandle spawnRoutine;
    std::vector<std::string> nicks;
};

} // namespace Qorv::BOTS
