#pragma once

#include "engine/EnumNames.h"

namespace Engine::UI {

/// What a control shows of the pointer: nothing, the pointer over it, the pointer pressed on it, or
/// that it takes no input.
QORV_ENUM(SelectionState, int, Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3)

} // namespace Engine::UI
