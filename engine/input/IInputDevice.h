#pragma once

#include "engine/input/CursorLockMode.h"
#include "engine/input/DeviceTouch.h"
#include "engine/input/MouseButton.h"
#include "engine/platform/FrameInput.h"
#include "engine/platform/KeyCode.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Input {

/// Where the input system reads the frame's input from: keys, mouse buttons, mouse movement, the
/// wheel and touches, and names a device presses or sets itself (a scripted device, an on-screen
/// stick). Read in the input phase of the frame being stepped; a value that is not finite counts
/// as 0 (the input system checks, a device need not).
class IInputDevice {
public:
    virtual ~IInputDevice() = default;

    /// The key is down in this frame (also in the frame it went down, however short the press).
    virtual bool KeyHeld(Platform::KeyCode key) const = 0;
    /// The mouse button is down in this frame.
    virtual bool MouseButtonHeld(MouseButton button) const = 0;
    /// Mouse movement since the last frame, in pixels, y up (also while the pointer is locked).
    virtual glm::vec2 MouseDelta() const = 0;
    /// Wheel turned since the last frame, in notches; y up is away from the player.
    virtual glm::vec2 WheelDelta() const = 0;
    /// The mouse pointer, in screen pixels, y up.
    virtual glm::vec2 PointerPosition() const = 0;
    /// Fingers on the screen in this frame, a lifting one included (Ended).
    virtual int TouchCount() const = 0;
    /// The touch at an index below TouchCount(); a default touch for any other.
    virtual DeviceTouch GetTouch(int index) const = 0;

    /// Button names the device presses itself, besides the keys bound to them.
    virtual std::vector<std::string> ButtonNames() const { return {}; }
    /// True while the device itself holds the named button.
    virtual bool ButtonHeld(std::string_view /*name*/) const { return false; }
    /// Axis names the device sets itself.
    virtual std::vector<std::string> AxisNames() const { return {}; }
    /// The value the device itself gives a named axis, or none; such a value is taken as it is,
    /// raw and smoothed alike (a stick smooths its own movement).
    virtual std::optional<float> AxisValue(std::string_view /*name*/) const { return std::nullopt; }

    /// Applies the cursor's lock and visibility (a window grabs and hides the mouse; others keep
    /// nothing).
    virtual void ApplyCursor(CursorLockMode /*mode*/, bool /*visible*/) {}
};

} // namespace Engine::Input
