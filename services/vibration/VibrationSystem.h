#pragma once

#include "core/contracts/IVibrationSystem.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "services/vibration/IVibrator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Qorv {

/// The vibration service (StaticType::VibrationSystem). It holds the device's vibrator, taken
/// when the service is made; a platform without one (every platform but Android) vibrates
/// nothing, silently.
class VibrationSystem : public StaticBehaviour, public IVibrationSystem {
public:
    VibrationSystem();

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::VibrationSystem; }

    /// Vibrates for the duration; 0 is handed on as it is.
    void Vibrate(int64_t milliseconds) override;
    /// Vibrates the pattern, repeating from the index repeat (-1: once).
    void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);

    /// The vibrator, or nullptr.
    IVibrator* Vibrator() const { return vibrator.get(); }
    /// Replaces the vibrator (a platform binding, a test double); nullptr leaves none.
    void SetVibrator(std::shared_ptr<IVibrator> value) { vibrator = std::move(value); }

private:
    std::shared_ptr<IVibrator> vibrator;
};

} // namespace Qorv
