#pragma once

#include "engine/platform/KeyCode.h"
#include "engine/platform/Touch.h"

namespace Engine::Platform {

/// Keys and touches read directly, beside the named buttons of UI::IInput. "This frame" is the
/// frame the world is stepping.
class IDeviceInput {
public:
    virtual ~IDeviceInput() = default;
    /// The key went down in this frame.
    virtual bool GetKeyDown(KeyCode key) const = 0;
    /// The key is held in this frame (also in the frame it went down).
    virtual bool GetKey(KeyCode key) const = 0;
    /// The key went up in this frame.
    virtual bool GetKeyUp(KeyCode key) const = 0;
    /// Fingers on the screen in this frame; one that lifts is still counted in that frame (Ended).
    virtual int TouchCount() const = 0;
    /// The touch at an index below TouchCount(), in the order of their finger ids; a default touch
    /// for any other index.
    virtual Touch GetTouch(int index) const = 0;
};

} // namespace Engine::Platform
