#pragma once

#include "engine/EnumNames.h"

namespace Engine::Platform {

/// What the program runs on: a desktop (keys, mouse, a window) or a phone (touches).
QORV_ENUM(PlatformKind, int, Desktop = 0, Mobile = 1)

} // namespace Engine::Platform
