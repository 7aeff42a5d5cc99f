#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Qorv {

class INetPlayer;

/// A unit's source of animation messages.
class IAnimatorHandler : public virtual ISender, public virtual ISubscriber {
public:
    ~IAnimatorHandler() override = default;

    /// The sender it listens to (the input service), or nullptr.
    virtual void SetSender(ISender* sender) = 0;
    virtual void SetPlayer(INetPlayer* player) = 0;
};

} // namespace Qorv
