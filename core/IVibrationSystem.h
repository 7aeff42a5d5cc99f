#pragma once

namespace Qorv {

/// The vibration service (StaticType::VibrationSystem); scene behaviours only look it up for now.
class IVibrationSystem {
public:
    virtual ~IVibrationSystem() = default;
};

} // namespace Qorv
