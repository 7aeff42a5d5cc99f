#pragma once

#include "engine/platform/IDeviceInput.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/Touch.h"
#include "engine/ui/HeadlessInput.h"
#include "engine/ui/IInput.h"
#include "engine/ui/IPointerSource.h"
#include "engine/ui/PointerButton.h"
#include "engine/ui/PointerInput.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string_view>

namespace Engine::Platform {

/// The input a platform back end feeds between two frames: keys, typed text, the mouse and
/// touches. What is fed between two frames is seen by the next one, as with UI::HeadlessInput.
/// Named buttons, typed text and pointer changes go to the headless input it is given (the UI's
/// own for the headless platform, so that tests and the program see one input); keys and touches
/// it keeps itself. The Escape key is also the back button "Cancel"; Backspace types "\b" and
/// Return "\n" (held keys repeat them), as input fields read them.
class FrameInput final : public UI::IInput, public UI::IPointerSource, public IDeviceInput {
public:
    /// The named button the Escape key presses.
    static constexpr const char* kCancelButton = "Cancel";

    explicit FrameInput(UI::HeadlessInput& buttons) : buttons(buttons) {}
    FrameInput(const FrameInput&) = delete;
    FrameInput& operator=(const FrameInput&) = delete;

    // ---- UI::IInput ----
    bool GetButtonDown(std::string_view name) const override { return buttons.GetButtonDown(name); }
    bool GetButton(std::string_view name) const override { return buttons.GetButton(name); }
    bool GetButtonUp(std::string_view name) const override { return buttons.GetButtonUp(name); }
    float GetAxis(std::string_view name) const override { return buttons.GetAxis(name); }
    glm::vec2 PointerPosition() const override { return buttons.PointerPosition(); }
    std::string_view TypedText() const override { return buttons.TypedText(); }

    // ---- UI::IPointerSource ----
    void TakePointerInput(std::vector<UI::PointerInput>& out) override { buttons.TakePointerInput(out); }

    // ---- IDeviceInput ----
    bool GetKeyDown(KeyCode key) const override;
    bool GetKey(KeyCode key) const override;
    bool GetKeyUp(KeyCode key) const override;
    int TouchCount() const override;
    Touch GetTouch(int index) const override;

    // ---- fed by the back end (or a test) ----
    /// A key went down; repeat is true for the repeats of a held key (only typing repeats).
    void KeyDown(KeyCode key, bool repeat = false);
    /// A key went up.
    void KeyUp(KeyCode key);
    /// Text typed (UTF-8).
    void Text(std::string_view utf8);
    /// The mouse moved to a screen position.
    void MouseMove(glm::vec2 position);
    /// A mouse button went down or up at a screen position.
    void MouseDown(glm::vec2 position, UI::PointerButton button);
    void MouseUp(glm::vec2 position, UI::PointerButton button);
    /// True while a mouse button is held (from the frame it went down).
    bool MouseHeld(UI::PointerButton button) const;
    /// The wheel turned (notches; y up is away from the player) with the mouse at a position.
    void MouseWheel(glm::vec2 position, glm::vec2 notches);
    /// The mouse moved by a distance (pixels, y up), also while the window holds it locked.
    void MouseMotion(glm::vec2 delta);
    /// The mouse's movement and the wheel's notches fed before this frame, summed (0 for none).
    glm::vec2 MouseDelta() const { return mouseDelta.Get(); }
    glm::vec2 WheelDelta() const { return wheelDelta.Get(); }
    /// A finger, by the device's id for it, touched, moved or lifted at a screen position. A move or
    /// lift of a finger that never touched is ignored; a second touch of a finger that is down
    /// counts as a move.
    void TouchDown(int64_t deviceFinger, glm::vec2 position);
    void TouchMove(int64_t deviceFinger, glm::vec2 position);
    void TouchUp(int64_t deviceFinger, glm::vec2 position);
    /// Lifts every finger still down where it is (the window lost the touch screen).
    void LiftAllTouches();

    /// Forgets every key, touch, button, text and queued pointer change.
    void Reset();

private:
    struct TouchState {
        int64_t deviceFinger = 0;
        glm::vec2 position{0.0f};
        // Frames in which the touch began, last moved and lifted; 0 for never.
        int64_t downFrame = 0;
        int64_t moveFrame = 0;
        int64_t upFrame = 0;
    };
    // True when the touch is on the screen in the frame being stepped.
    static bool Visible(const TouchState& touch);
    // Forgets touches that lifted in a frame already stepped.
    void PruneTouches();
    // The finger id of a device finger that is down, or -1.
    int FindDown(int64_t deviceFinger) const;

    // Movement summed between two frames, seen by the next one only.
    struct Summed {
        glm::vec2 value{0.0f};
        int64_t frame = 0;
        void Add(glm::vec2 delta);
        glm::vec2 Get() const;
    };

    UI::HeadlessInput& buttons;
    Summed mouseDelta;
    Summed wheelDelta;
    // Keys are held as buttons named after the key, in an input of their own.
    UI::HeadlessInput keys;
    // Touches by finger id.
    std::map<int, TouchState> touches;
};

} // namespace Engine::Platform
