#pragma once

#include "engine/input/DeviceTouch.h"
#include "engine/input/IInputDevice.h"
#include "engine/input/MouseButton.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine::Input {

/// A device set by hand, for tests: what it holds when the input phase reads it is the frame's
/// input. Everything set stays until set again, movements included (set them to 0 to stop).
class ScriptedInputDevice final : public IInputDevice {
public:
    /// Holds or lets go a named button.
    void Press(const std::string& name);
    void Release(const std::string& name);
    /// Sets a named axis to a value (raw and smoothed alike) until cleared.
    void SetAxis(const std::string& name, float value);
    void ClearAxis(const std::string& name);
    /// Holds or lets go a key or a mouse button.
    void PressKey(Platform::KeyCode key) { keys.insert(key); }
    void ReleaseKey(Platform::KeyCode key) { keys.erase(key); }
    void PressMouse(MouseButton button) { mouse.insert(button); }
    void ReleaseMouse(MouseButton button) { mouse.erase(button); }
    /// The mouse's movement, wheel and position.
    void SetMouseDelta(glm::vec2 value) { mouseDelta = value; }
    void SetWheelDelta(glm::vec2 value) { wheelDelta = value; }
    void SetPointer(glm::vec2 value) { pointer = value; }
    /// The fingers on the screen, in order, with their phases.
    void SetTouches(std::vector<DeviceTouch> value) { touches = std::move(value); }

    /// The cursor last applied, and how many times it was.
    CursorLockMode AppliedLock() const { return appliedLock; }
    bool AppliedVisible() const { return appliedVisible; }
    int CursorApplications() const { return cursorApplications; }

    bool KeyHeld(Platform::KeyCode key) const override { return keys.count(key) != 0; }
    bool MouseButtonHeld(MouseButton button) const override { return mouse.count(button) != 0; }
    glm::vec2 MouseDelta() const override { return mouseDelta; }
    glm::vec2 WheelDelta() const override { return wheelDelta; }
    glm::vec2 PointerPosition() const override { return pointer; }
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    DeviceTouch GetTouch(int index) const override;
    std::vector<std::string> ButtonNames() const override;
    bool ButtonHeld(std::string_view name) const override;
    std::vector<std::string> AxisNames() const override;
    std::optional<float> AxisValue(std::string_view name) const override;
    void ApplyCursor(CursorLockMode mode, bool visible) override;

private:
    // Names ever pressed, held or not, so that a release is seen as one.
    std::map<std::string, bool, std::less<>> named;
    std::map<std::string, float, std::less<>> axisValues;
    std::set<Platform::KeyCode> keys;
    std::set<MouseButton> mouse;
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 wheelDelta{0.0f};
    glm::vec2 pointer{0.0f};
    std::vector<DeviceTouch> touches;
    CursorLockMode appliedLock = CursorLockMode::None;
    bool appliedVisible = true;
    int cursorApplications = 0;
};

} // namespace Engine::Input
