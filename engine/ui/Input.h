#pragma once

#include "engine/ui/PointerSource.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::UI {

/// Named input buttons and axes ("Cancel" is the back key), the pointer position and the text typed,
/// as the platform back end reports them. "This frame" is the frame the world is stepping.
class IInput {
public:
    virtual ~IInput() = default;
    /// The button went down in this frame.
    virtual bool GetButtonDown(std::string_view name) const = 0;
    /// The button is held in this frame (also in the frame it went down).
    virtual bool GetButton(std::string_view name) const = 0;
    /// The button went up in this frame.
    virtual bool GetButtonUp(std::string_view name) const = 0;
    /// The value of an axis in this frame, in [-1, 1] for sticks and keys, unbounded for pointer
    /// movement; 0 for an axis nobody set.
    virtual float GetAxis(std::string_view name) const = 0;
    /// The position of the primary pointer, in screen pixels (y up).
    virtual glm::vec2 PointerPosition() const = 0;
    /// Text typed in this frame (UTF-8), for input fields.
    virtual std::string_view TypedText() const = 0;
};

/// Input set by hand: tests, the headless program. What is set between two frames is seen by the
/// next frame: Press("Cancel") makes GetButtonDown("Cancel") true during the next Step only and
/// GetButton true until Release. It is also the headless pointer source: Down, Move, Up and Scroll
/// queue pointer changes for the next frame's input step.
class HeadlessInput final : public IInput, public IPointerSource {
public:
    bool GetButtonDown(std::string_view name) const override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    float GetAxis(std::string_view name) const override;
    glm::vec2 PointerPosition() const override { return pointerPosition; }
    std::string_view TypedText() const override;

    /// Presses a named button (no-op while it is held).
    void Press(std::string_view name);
    /// Releases a named button (no-op while it is not held).
    void Release(std::string_view name);
    /// Sets an axis until it is set again.
    void SetAxis(std::string_view name, float value);
    /// Text typed before the next frame.
    void Type(std::string_view text);

    /// Presses the pointer at a screen position (moving it there first).
    void Down(glm::vec2 position, int pointerId = 0, PointerButton button = PointerButton::Left);
    /// Moves the pointer.
    void Move(glm::vec2 position, int pointerId = 0);
    /// Releases the pointer at a screen position (moving it there first).
    void Up(glm::vec2 position, int pointerId = 0, PointerButton button = PointerButton::Left);
    /// Scrolls at a screen position.
    void Scroll(glm::vec2 position, glm::vec2 delta, int pointerId = kMousePointerId);

    void TakePointerInput(std::vector<PointerInput>& out) override;

    /// Forgets every button, axis, text and queued pointer change.
    void Reset();

private:
    struct ButtonState {
        // Frames in which the last press and release take effect; 0 for never.
        int64_t downFrame = 0;
        int64_t upFrame = 0;
        bool held = false;
    };
    static int64_t NextFrame();
    const ButtonState* Find(std::string_view name) const;

    std::unordered_map<std::string, ButtonState> buttons;
    std::unordered_map<std::string, float> axes;
    std::string typed;
    int64_t typedFrame = 0;
    std::vector<PointerInput> queued;
    glm::vec2 pointerPosition{0.0f};
};

/// The one input of the program: the headless one until the window back end installs its own.
class Input {
public:
    /// The current input (never null).
    static IInput& Current();
    /// Installs an input (not owned; nullptr goes back to the headless one).
    static void SetCurrent(IInput* input);
    /// The current pointer source (the headless input until another is installed).
    static IPointerSource& Pointers();
    /// Installs a pointer source (not owned; nullptr goes back to the headless one).
    static void SetPointers(IPointerSource* source);
    /// The built-in headless input and pointer source.
    static HeadlessInput& Headless();

    /// Shortcuts of the current input.
    static bool GetButtonDown(std::string_view name) { return Current().GetButtonDown(name); }
    static bool GetButton(std::string_view name) { return Current().GetButton(name); }
    static bool GetButtonUp(std::string_view name) { return Current().GetButtonUp(name); }
    static float GetAxis(std::string_view name) { return Current().GetAxis(name); }
    static glm::vec2 PointerPosition() { return Current().PointerPosition(); }
};

} // namespace Engine::UI
