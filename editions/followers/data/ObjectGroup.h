#pragma once

#include "engine/EnumNames.h"

namespace Qorv::MABBEX {

/// The group of a skin or leader effect; the current item is chosen per group. Stored as its number.
QORV_ENUM(ObjectGroup, int, None = 0, Recruit = 1, Permanent = 2, Kill = 3, Victory = 4)

} // namespace Qorv::MABBEX
