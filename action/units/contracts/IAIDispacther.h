#pragma once

#include "core/contracts/IBotNicks.h"
#include "core/registry/IStatic.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv {

class ColliderInfo;
class Data;
class IAI;

/// The bot dispatcher service (StaticType::AIDispatcher). The layers below the action core read
/// the names it gives its bots through IBotNicks, which the leaderboard windows also draw for
/// made-up rivals. The members past Nicks have neutral defaults, for stand-ins that only give
/// names. Members in slot order.
class IAIDispacther : public virtual IStatic, public virtual IBotNicks {
public:
    /// The number of bots the dispatcher is responsible for.
    virtual int CurrentBots() const { return 0; }
    /// The bots' nick list (may be empty).
    const std::vector<std::string>& Nicks() const override = 0;
    /// Binds a bot unit (its collider information) to a team and a player-data record.
    virtual void SetBot(ColliderInfo* /*bot*/, int /*team*/, Data* /*data*/) {}
    /// Creates count bots near a position.
    virtual void SpawnBots(glm::vec3 /*position*/, int /*count*/) {}
    /// One bot fewer.
    virtual void RemoveBot() {}
    /// A bot brain changed its leader; teams are -1 for none.
    virtual void SetOwner(int /*oldTeam*/, int /*newTeam*/, IAI* /*bot*/) {}
};

} // namespace Qorv
