#pragma once

#include "action/weapons/pickups/Impact.h"

#include <string>

namespace Engine::Qorv {
class Settings;
} // namespace Engine::Qorv

namespace Qorv {

/// Applies its delta once, for good.
class PermanentChanger : public Impact {
public:
    explicit PermanentChanger(const Settings* delta);
    /// "{Permanent changer; delta::" + the delta's text + "}".
    std::string ToString() const override;
};

} // namespace Qorv
