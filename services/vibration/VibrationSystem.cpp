#include "services/vibration/VibrationSystem.h"

namespace Qorv {

namespace {

// The Android build binds the activity's "vibrator" system service here; no other platform has one.
std::shared_ptr<IVibrator> DeviceVibrator() { return nullptr; }

} // namespace

VibrationSystem::VibrationSystem() : vibrator(DeviceVibrator()) {}

void VibrationSystem::Vibrate(int64_t milliseconds) {
    if (vibrator) vibrator->Vibrate(milliseconds);
}

void VibrationSystem::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    if (vibrator) vibrator->Vibrate(pattern, repeat);
}

} // namespace Qorv
