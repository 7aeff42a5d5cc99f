#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Input buttons, carried as the first value of Message::Button. A value's name is also the name
/// of the engine's input button it stands for.
QORV_ENUM(ButtonKey, int32_t,
    None = -1, Fire1 = 0, Fire2 = 1, Jump = 2, Sit = 3, Use = 4, SwitchCamera = 5, Tab = 6,
    Cancel = 7, Grenade = 8, Turret = 9, LightItems = 10, DropWeapon = 11, WeaponSlot0 = 12,
    WeaponSlot1 = 13, LeftArrow = 14, RightArrow = 15, Return = 16, Reload = 17, Cursor = 18,
    Sprint = 19, Walk = 20, Space = 21, Inventory = 51, F1 = 101, F8 = 108, F9 = 109, F10 = 110,
    F11 = 111)

} // namespace Qorv
