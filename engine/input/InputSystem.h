#pragma once

#include "engine/input/AxisBinding.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/IInputDevice.h"
#include "engine/input/InputBindings.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::Input {

/// The input of one world: named buttons (down this frame, held, up this frame) and axes (raw and
/// smoothed) from the bindings, touches with their movement, the mouse, and the cursor's lock and
/// visibility. It reads its device once a frame, in the input phase, before any OnFrame; what it
/// answers stays the same for the whole frame. Values from the device that are not finite count
/// as 0. Made the first time it is asked for and kept as long as its world.
///
/// The device is the platform's (the window's keys, mouse and touches; headless, the headless
/// platform's FrameInput) unless another is set, as tests set a ScriptedInputDevice.
class InputSystem {
public:
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The system of a world (made on first use).
    static InputSystem& Of(World& world);
    /// The system of the current world, or nullptr without one.
    static InputSystem* Current();

    /// Reads from a device from the next input phase on (shared: a test keeps its handle to
    /// script it); nullptr goes back to the platform's device. The cursor state is applied to it.
    void SetDevice(std::shared_ptr<IInputDevice> device);
    /// The device read now (never null).
    IInputDevice& Device() const { return *device; }

    /// Replaces the named buttons and axes; states of names that stay are kept.
    void SetBindings(InputBindings bindings);
    const InputBindings& Bindings() const { return bindings; }

    /// The named button went down in this frame.
    bool GetButtonDown(std::string_view name) const;
    /// The named button is held in this frame (also in the frame it went down).
    bool GetButton(std::string_view name) const;
    /// The named button went up in this frame.
    bool GetButtonUp(std::string_view name) const;
    /// The smoothed value of a named axis; 0 for a name nobody binds or sets.
    float GetAxis(std::string_view name) const;
    /// The raw value of a named axis (keys give -1, 0 or 1); 0 for an unknown name.
    float GetAxisRaw(std::string_view name) const;
    /// True when the name is a known button (bound, or pressed by the device).
    bool HasButton(std::string_view name) const;
    /// True when the name is a known axis (bound, or set by the device).
    bool HasAxis(std::string_view name) const;

    /// Whether several fingers count; without it only the first touch is reported. On by default.
    bool MultiTouchEnabled() const { return multiTouch; }
    void SetMultiTouchEnabled(bool value) { multiTouch = value; }
    /// Fingers on the screen in this frame, one lifting in it included.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    /// The touch at an index below TouchCount(), in the device's order; a default touch otherwise.
    Touch GetTouch(int index) const;
    /// The mouse pointer (screen pixels, y up), its movement and the wheel's of this frame.
    glm::vec2 MousePosition() const { return mousePosition; }
    glm::vec2 MouseDelta() const { return mouseDelta; }
    glm::vec2 WheelDelta() const { return wheelDelta; }

    /// The cursor's lock: Locked holds the pointer at the centre and hides it, Confined keeps it
    /// inside the window. Applied to the device at once.
    CursorLockMode CursorLock() const { return cursorLock; }
    void SetCursorLock(CursorLockMode mode);
    /// Whether the pointer is drawn (a locked one is hidden whatever this says).
    bool CursorVisible() const { return cursorVisible; }
    void SetCursorVisible(bool visible);

    /// Reads the device for the frame; the input phase runs it with the frame's unscaled seconds.
    void Update(double unscaledDeltaTime);

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct AxisState {
        float raw = 0.0f;
        float smoothed = 0.0f;
        // The key-driven part before the dead zone, carried from frame to frame.
        float keys = 0.0f;
    };
    explicit InputSystem(World& world);
    void UpdateButtons();
    void UpdateAxes(float dt);
    void UpdateTouches();
    float KeysValue(const AxisBinding& binding) const;

    World& world;
    std::shared_ptr<IInputDevice> device;
    InputBindings bindings;
    std::map<std::string, ButtonState, std::less<>> buttons;
    std::map<std::string, AxisState, std::less<>> axes;
    std::vector<Touch> touches;
    // Positions of last frame's touches by finger id, for their movement.
    std::map<int, glm::vec2> lastTouchPositions;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 wheelDelta{0.0f};
    CursorLockMode cursorLock = CursorLockMode::None;
    bool cursorVisible = true;
    bool multiTouch = true;
};

} // namespace Engine::Input
