#pragma once

#include "core/registry/IStatic.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// The room connector of the network match service (StaticType::Connector); not part of this
/// program. As a sender it tells Message::JoinRoom once the local player has joined a room.
/// Members in slot order.
class IConnector : public virtual IStatic {
public:
    ~IConnector() override = default;

    /// True on exactly one peer of the room: the one that runs the match clock. A connector that
    /// holds no room is no master.
    virtual bool IsMaster() const { return false; }
    /// Players in the room, and how many it takes.
    virtual int PlayersCount() const = 0;
    virtual int MaxPlayersCount() const = 0;
    /// Checks the room when a scene starts.
    virtual void CheckOnStart() = 0;
    /// Spawns the local player's unit (or a bot's) with its team and weapon; the new object or
    /// nullptr.
    virtual Engine::SceneObject* SpawnWithTeam(bool ai, int weaponId) = 0;
    /// Spawns a bot's unit of that name for that team; the new object or nullptr (none here).
    virtual Engine::SceneObject* SpawnWithTeam(int team, const std::string& unitName) {
        (void)team;
        (void)unitName;
        return nullptr;
    }
};

} // namespace Qorv
