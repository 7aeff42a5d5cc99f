#pragma once

#include <cstdint>

namespace Qorv {

/// The vibration service (StaticType::VibrationSystem).
class IVibrationSystem {
public:
    virtual ~IVibrationSystem() = default;
    /// Vibrates the device for a duration in milliseconds. A service without a vibrator keeps
    /// this default, which does nothing.
    virtual void Vibrate(int64_t milliseconds) { (void)milliseconds; }
};

} // namespace Qorv
