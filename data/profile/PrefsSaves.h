#pragma once

#include "data/profile/Saves.h"

namespace Qorv {

/// The registry over the stored key-value settings of the engine (Engine::Settings::Current()).
class PrefsSaves final : public Saves {
public:
    PrefsSaves() = default;

    /// Every registered parameter, in order, writes itself into the stored settings.
    void Save() override;
    /// Every registered parameter reloads itself from the stored settings.
    void Load() override;
};

} // namespace Qorv
