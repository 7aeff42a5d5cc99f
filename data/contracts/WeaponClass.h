#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The class of a weapon (designer data of weapon records and entities).
QORV_ENUM(WeaponClass, int32_t, None = 0, AssaultRifle = 1, MachineGun = 2, Rifle = 3, RocketLauncher = 4,
          Shotgun = 5, SniperRifle = 6, Grenade = 7, Turret = 8, HandGun = 9, Melee = 10)

} // namespace Qorv
