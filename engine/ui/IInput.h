#pragma once

#include <glm/glm.hpp>

#include <string_view>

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

} // namespace Engine::UI
