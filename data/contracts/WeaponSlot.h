#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The slot a weapon or piece of equipment takes on a unit; the numbers are stored with the
/// player's weapon stack and profile, so they never change.
QORV_ENUM(WeaponSlot, int32_t, None = 0, Primary = 1, Secondary = 2, Consumable = 3, Turret = 4, Grenade = 5,
          Empty = 6, Helmet = 7, Bags = 8, Vest = 9, Jacket = 10, Gloves = 11, Glasses = 12, Neck = 13,
          Boots = 14, Pants = 15)

} // namespace Qorv
