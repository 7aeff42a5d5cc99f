#pragma once

namespace Qorv {

/// Registers the vibration service under the name scene files give it ("VibrationSystem").
/// Safe to call again.
void RegisterVibrationComponents();

} // namespace Qorv
