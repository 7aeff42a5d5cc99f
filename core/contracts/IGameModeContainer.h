#pragma once

#include "core/contracts/IGameModeParameters.h"
#include "core/registry/IStatic.h"
#include "core/types/GameMode.h"
#include "core/types/GameType.h"

#include <cstdint>

namespace Qorv {

/// The game-mode service (StaticType::GameModeContainer): the mode assets, and the parameters of
/// the mode of the battle asked for last. Parameter pointers belong to the service: keep them no
/// longer than the frame.
class IGameModeContainer : public virtual IStatic {
public:
    ~IGameModeContainer() override = default;
    /// The parameters of mode, which become the current ones; nullptr (after an error line) when
    /// the service holds none for it.
    virtual IGameModeParameters* GetGameModeParameters(GameMode mode) = 0;
    virtual IGameModeParameters* CurrentGameParameters() const = 0;
    virtual void SetCurrentGameParameters(IGameModeParameters* parameters) = 0;
    virtual GameType CurrentGameType() const = 0;
    virtual void SetCurrentGameType(GameType type) = 0;
};

} // namespace Qorv
