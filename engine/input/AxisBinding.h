#pragma once

#include "engine/EnumNames.h"
#include "engine/platform/KeyCode.h"

#include <string>
#include <vector>

namespace Engine::Input {

/// What drives a named axis: a pair of key lists, or the mouse's movement or wheel.
QORV_ENUM(AxisSource, int, Keys = 0, MouseX = 1, MouseY = 2, MouseWheel = 3)

/// A named axis. Keys: the raw value is +1 while a positive key is down, -1 while a negative one
/// is (0 with both); the smoothed value moves towards it at `sensitivity` units a second and back
/// to 0 at `gravity`, jumping to 0 first when the direction reverses and `snap` is set. Mouse
/// and wheel: movement (pixels, notches) times `sensitivity`, raw and smoothed alike.
struct AxisBinding {
    std::string name;
    AxisSource source = AxisSource::Keys;
    std::vector<Platform::KeyCode> negative;
    std::vector<Platform::KeyCode> positive;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    /// Smoothed values below this magnitude read as 0.
    float dead = 0.001f;
    bool snap = true;
    bool invert = false;
};

} // namespace Engine::Input
