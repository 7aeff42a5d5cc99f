#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// What a window announces itself as in Message::WindowOpened and Message::WindowClosed; None
/// announces nothing.
QORV_ENUM(WindowType, int, None = 0, Settings = 1, Menu = 2, Indicators = 3, Result = 4)

} // namespace Qorv::UI
