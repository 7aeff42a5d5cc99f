#pragma once

#include "engine/EnumNames.h"

namespace Engine::Input {

/// How the mouse pointer is held by the window: free, locked at the centre (only its movement is
/// reported), or confined to the window.
QORV_ENUM(CursorLockMode, int, None = 0, Locked = 1, Confined = 2)

} // namespace Engine::Input
