#pragma once

#include "engine/input/AxisBinding.h"
#include "engine/input/ButtonBinding.h"
#include "engine/input/IInputDevice.h"
#include "engine/platform/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Input {

/// The input settings: named buttons and axes. Several bindings may share a name: a button is down
/// when any of them is, an axis takes the value of larger magnitude.
struct InputBindings {
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;

    /// The distinct button names, in order of first binding.
    std::vector<std::string> ButtonNames() const;
    /// The distinct axis names, in order of first binding.
    std::vector<std::string> AxisNames() const;
};

} // namespace Engine::Input
