#pragma once

#include "action/units/contracts/IConnector.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <map>
#include <string>

namespace Qorv {

class INetPlayer;
class IRespawnController;

/// The room connector of the offline room (StaticType::Connector): a room held on this device,
/// which is its master, filled by this device's player and by bots. When it starts it creates its
/// room: Message::CreateRoom, then Message::JoinRoom to its subscribers. SpawnWithTeam builds the
/// unit here through the unit loader (StaticType::UnitsLoader) at a free spawn point of its team
/// (the player's "playerTeam"; a bot the team with the fewest units, the lowest number on a tie, of
/// "teams"), gives it an OfflineSync with a new view id, enters it with the match master, tells
/// Message::Connected [nick name, players count] and raises NetEvent::PlayerInstatiated [its
/// INetPlayer] to the room. Without a point, a loader or a room it spawns nothing and logs one
/// error line. Message::Disconnect leaves the room (Message::Disconnected [nick name]).
/// Designer fields: "maxPlayers" (16), "teams" (2), "playerTeam" (0), "unitId" (0), "botUnitId" (0),
/// "nickName" ("Player"), "checkDistance" (2 m free around a spawn point).
class OfflineConnector : public StaticBehaviour, public IConnector {
public:
    int maxPlayers = 16;
    int teams = 2;
    int playerTeam = 0;
    int unitId = 0;
    int botUnitId = 0;
    std::string nickName = "Player";
    float checkDistance = 2.0f;

    void DeclareFields(Engine::FieldVisitor& v);

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Connector; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    bool IsMaster() const override { return inRoom; }
    int PlayersCount() const override { return inRoom ? playersCount : 0; }
    int MaxPlayersCount() const override { return maxPlayers; }
    /// The room is this device's own: there is nothing to check.
    void CheckOnStart() override {}
    Engine::SceneObject* SpawnWithTeam(bool ai, int weaponId) override;
    /// A bot of the team (0 to teams - 1; another number spawns nothing, with an error line) as
    /// SpawnWithTeam(true, ...) builds one, its object named unitName (kept when empty).
    Engine::SceneObject* SpawnWithTeam(int team, const std::string& unitName) override;

    /// A unit built elsewhere (the unit loader's player unit) joins the room as a spawned one
    /// would, where it stands; its identity, or nullptr (one error line) out of a room or in a full
    /// one.
    INetPlayer* Join(Engine::SceneObject* unit, bool ai);
    /// Creates the room and joins it, unless this device is in one.
    void CreateRoom();
    bool InRoom() const { return inRoom; }

protected:
    void OnStarted() override;

private:
    int BotTeam() const;
    Engine::SceneObject* Spawn(bool ai, int team);
    INetPlayer* Identify(Engine::SceneObject* unit, bool ai, int team);
    INetPlayer* Enter(Engine::SceneObject* unit, bool ai, int team);
    /// The respawn-point service (StaticType::RespawnController), cached, or nullptr.
    IRespawnController* RespawnController();

    bool inRoom = false;
    int playersCount = 0;
    int botsSpawned = 0;
    int nextViewId = 1;
    // Units spawned per team.
    std::map<int, int> perTeam;
    Engine::Ref<IRespawnController> respawnController;
};

} // namespace Qorv
