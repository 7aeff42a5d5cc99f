/*
 * Brings interactive objects and the reactors they set off together in one service: both are added
 * and removed by pointer, while a use is reported with the reactor's id and the player's id.
 */
#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class IInteractiveBehaviour;
class IInteractiveReactor;

/// The interactives service. Members in slot order.
class IInteractiveContainer : public virtual IStatic {
public:
    ~IInteractiveContainer() override = default;

    virtual void UsedReactor(int id, int playerId) = 0;
    virtual void AddReactor(IInteractiveReactor* reactor) = 0;
    virtual void RemoveReactor(IInteractiveReactor* reactor) = 0;
    virtual void AddInteractive(IInteractiveBehaviour* interactive) = 0;
    virtual void RemoveInteractive(IInteractiveBehaviour* interactive) = 0;
};

} // namespace Qorv
