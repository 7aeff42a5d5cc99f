#pragma once

#include "data/contracts/WeaponSlot.h"
#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The equipment and body-part kinds a unit of the action editions can be dressed in. Each maps to
/// the weapon slot that keeps the player's choice (ExtensionMethods::ToSlot); the numbers are
/// designer data and never change.
QORV_ENUM(CustomizeType, int32_t, None = 0, Helmet = 1, Vest = 2, Bags = 3, Jacket = 4, Gloves = 5, Glasses = 6,
          Head = 7, Neck = 8, Pants = 9, Boots = 10, Body = 11, Extra = 12, Legs = 13)

} // namespace Qorv

namespace Qorv::ExtensionMethods {

/// The weapon slot that keeps the choice of a customization type; body parts share the slot of
/// the equipment worn there (Head: Helmet, Body: Jacket, Extra: Bags, Legs: Pants). Any other
/// value gives WeaponSlot::None.
inline WeaponSlot ToSlot(CustomizeType type) {
    switch (type) {
    case CustomizeType::Helmet:
    case CustomizeType::Head: return WeaponSlot::Helmet;
    case CustomizeType::Vest: return WeaponSlot::Vest;
    case CustomizeType::Bags:
    case CustomizeType::Extra: return WeaponSlot::Bags;
    case CustomizeType::Jacket:
    case CustomizeType::Body: return WeaponSlot::Jacket;
    case CustomizeType::Gloves: return WeaponSlot::Gloves;
    case CustomizeType::Glasses: return WeaponSlot::Glasses;
    case CustomizeType::Neck: return WeaponSlot::Neck;
    case CustomizeType::Pants:
    case CustomizeType::Legs: return WeaponSlot::Pants;
    case CustomizeType::Boots: return WeaponSlot::Boots;
    default: return WeaponSlot::None;
    }
}

/// The customization type of an equipment slot, the way back from ToSlot for the equipment kinds
/// (a body part gives the equipment worn there). Any other slot gives CustomizeType::None.
inline CustomizeType ToType(WeaponSlot slot) {
    switch (slot) {
    case WeaponSlot::Helmet: return CustomizeType::Helmet;
    case WeaponSlot::Bags: return CustomizeType::Bags;
    case WeaponSlot::Vest: return CustomizeType::Vest;
    case WeaponSlot::Jacket: return CustomizeType::Jacket;
    case WeaponSlot::Gloves: return CustomizeType::Gloves;
    case WeaponSlot::Glasses: return CustomizeType::Glasses;
    case WeaponSlot::Neck: return CustomizeType::Neck;
    case WeaponSlot::Boots: return CustomizeType::Boots;
    case WeaponSlot::Pants: return CustomizeType::Pants;
    default: return CustomizeType::None;
    }
}

} // namespace Qorv::ExtensionMethods
