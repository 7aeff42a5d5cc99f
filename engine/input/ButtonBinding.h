#pragma once

#include "engine/input/MouseButton.h"
#include "engine/platform/KeyCode.h"

#include <string>
#include <vector>

namespace Engine::Input {

/// A named button: down while any of its keys or mouse buttons is down.
struct ButtonBinding {
    std::string name;
    std::vector<Platform::KeyCode> keys;
    std::vector<MouseButton> mouseButtons;
};

} // namespace Engine::Input
