#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The game-order service's contract: a sender and subscriber, nothing more.
class IGameOrderLogic : public virtual IStatic {
public:
    ~IGameOrderLogic() override = default;
};

} // namespace Qorv
