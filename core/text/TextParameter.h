#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The parts of a rich-text format: which tag a format item sets.
QORV_ENUM(TextParameter, int32_t, Color = 0, Size = 1, Style = 2)

} // namespace Qorv
