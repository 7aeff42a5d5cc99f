#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv::UI {

/// Kinds of option controls; each is a template of that name in "UI/Items/OptionElement".
QORV_ENUM(OptionElement, int32_t, Dropdown = 0, Slider = 1, Toggle = 2, Textbox = 3, TextField = 4)

} // namespace Qorv::UI
