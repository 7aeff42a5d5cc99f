#pragma once

#include "core/Page.h"

namespace Qorv {

/// The game-state service (StaticType::GameStateHandler), as the UI sees it.
class IGameStateHandler {
public:
    virtual ~IGameStateHandler() = default;
    /// The page that was current before the last SetPage the service received.
    virtual Page LastPage() const = 0;
};

} // namespace Qorv
