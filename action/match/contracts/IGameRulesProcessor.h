#pragma once

#include "action/match/contracts/TeamNet.h"
#include "core/bus/ISubscriber.h"

#include <map>

namespace Qorv {

class INetPlayer;

/// The worker of the match rules: a subscriber of the network events service. Members in slot
/// order.
class IGameRulesProcessor : public virtual ISubscriber {
public:
    ~IGameRulesProcessor() override = default;

    /// Team number to team.
    virtual const std::map<int, TeamNet>& Teams() = 0;
    /// Begins listening to the network events service.
    virtual void Start() = 0;
    /// Stops listening, and stops its countdown.
    virtual void OnDestroy() = 0;
    virtual void OnStartGame() = 0;
    virtual void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) = 0;
    virtual void OnPlayerLoaded(INetPlayer* player) = 0;
};

} // namespace Qorv
