#pragma once

#include "data/settings/Clamper.h"
#include "engine/Callbacks.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace Qorv {

class ReferencePrices;

/// A player level ("rank") as the screens and the rank service see it.
class IRank {
public:
    virtual ~IRank() = default;

    /// Called when the experience changes and the rank stays.
    virtual Engine::Callbacks<>& OnUpdate() = 0;
    /// Display name; for generated ranks the level in decimal.
    virtual std::string Name() const = 0;
    /// The rank's picture, set at run time by the screens that load it from Icon (empty until then).
    virtual const Engine::UI::Sprite& IconSprite() const = 0;
    virtual void SetIconSprite(Engine::UI::Sprite value) = 0;
    /// The experience at which the rank begins.
    virtual double Cost() const = 0;
    /// Min = this rank's cost, current = the player's experience, max = the next rank's cost;
    /// written by the rank service whenever it looks the rank up.
    virtual const Clamper& Expa() const = 0;
    virtual void SetExpa(const Clamper& value) = 0;
    /// Level from 1; level n is expected at index n - 1 of the rank list.
    virtual int64_t Level() const = 0;
    virtual void SetLevel(int64_t value) = 0;
    /// The rewards paid when the rank is reached.
    virtual ReferencePrices& Rewards() = 0;
    /// Resource path of the rank's icon.
    virtual std::string Icon() const = 0;
};

} // namespace Qorv
