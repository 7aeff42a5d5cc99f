#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of currency. No price carries it: a price names its currency by ReferenceType and id
/// ("resources.gold", "resources.gems", "resources.premium").
QORV_ENUM(ResourceType, int32_t, None = 0, AdvancedValuta = 1, Gems = 2, MainValuta = 3)

} // namespace Qorv
