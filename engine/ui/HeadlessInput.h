#pragma once

#include "engine/ui/IInput.h"
#include "engine/ui/IPointerSource.h"
#include "engine/ui/PointerButton.h"
#include "engine/ui/PointerInput.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::UI {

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

} // namespace Engine::UI
