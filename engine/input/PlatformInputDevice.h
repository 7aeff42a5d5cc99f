#pragma once

#include "engine/input/DeviceTouch.h"
#include "engine/input/IInputDevice.h"
#include "engine/input/MouseButton.h"

namespace Engine::Input {

/// The device of the current platform: the keys, mouse and touches its back end feeds into its
/// FrameInput (the SDL2 window's events in the window build; what tests feed headless), and the
/// cursor handed to the platform, which grabs and hides the window's mouse.
class PlatformInputDevice final : public IInputDevice {
public:
    bool KeyHeld(Platform::KeyCode key) const override;
    bool MouseButtonHeld(MouseButton button) const override;
    glm::vec2 MouseDelta() const override;
    glm::vec2 WheelDelta() const override;
    glm::vec2 PointerPosition() const override;
    int TouchCount() const override;
    DeviceTouch GetTouch(int index) const override;
    void ApplyCursor(CursorLockMode mode, bool visible) override;
};

} // namespace Engine::Input
