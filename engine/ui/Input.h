#pragma once

#include "engine/ui/HeadlessInput.h"
#include "engine/ui/IInput.h"
#include "engine/ui/IPointerSource.h"

#include <glm/glm.hpp>

#include <string_view>

namespace Engine::UI {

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
