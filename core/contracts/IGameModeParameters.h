#pragma once

#include "core/types/GameMode.h"

#include <cstdint>

namespace Qorv {

/// The parameters of one game mode that the match rules read.
class IGameModeParameters {
public:
    virtual ~IGameModeParameters() = default;
    virtual GameMode Mode() const = 0;
    /// Number of players of a match.
    virtual int32_t Players() const = 0;
    /// Number of respawns of a player.
    virtual int32_t Respawns() const = 0;
};

} // namespace Qorv
