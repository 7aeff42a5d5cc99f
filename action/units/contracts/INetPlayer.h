#pragma once

#include "action/match/contracts/StatisticParameter.h"
#include "core/bus/ISender.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

class ISync;

/// A unit's network identity: who plays it, whether it is this device's own, and the sync view
/// behind it. Members in slot order.
class INetPlayer : public virtual ISender {
public:
    ~INetPlayer() override = default;

    /// The identity belongs to this device's player.
    virtual bool IsMine() const = 0;
    /// The identity is simulated on this device.
    virtual bool IsLocal() const = 0;
    /// Player number.
    virtual int PlayerID() const = 0;
    /// Team number.
    virtual int TeamID() const = 0;
    virtual void SetTeamID(int value) = 0;
    /// Id of the carried weapon.
    virtual int WeaponId() const = 0;
    /// Display name.
    virtual std::string NickName() const = 0;
    /// The point the player looks at.
    virtual glm::vec3 LookPoint() const = 0;
    /// The unit's object (its transform).
    virtual Engine::SceneObject* Transform() const = 0;
    /// The network sync view, or nullptr.
    virtual ISync* Sync() const = 0;
    /// A statistic update.
    virtual void SetStats(StatisticParameter parameter, float delta) = 0;
};

} // namespace Qorv
