#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The tab of the settings window an option belongs to.
QORV_ENUM(OptionsGroupType, int32_t, Empty = -1, Game = 0, Sound = 1, Video = 2, About = 3, Controls = 4)

} // namespace Qorv
