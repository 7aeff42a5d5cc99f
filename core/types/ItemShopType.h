#pragma once

#include "engine/EnumNames.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The categories of the shooter shop and of a unit's inventory slots; the numbers are designer
/// data (shop tabs, inventory items) and never change.
QORV_ENUM(ItemShopType, int32_t,
    ItemEmpty = 0, ItemPrimary = 1, ItemSecondary = 2, ItemConsumable = 3, ItemHelmet = 4, ItemVest = 5,
    ItemTurret = 6, ItemGrenade = 7, ItemBags = 8, ItemJacket = 9, ItemGloves = 10, ItemGlasses = 11,
    ItemHead = 12, ItemNeck = 13, ItemPants = 14, ItemBoots = 15)

} // namespace Qorv

namespace Qorv::ExtensionMethods {

/// The folder of a shop item kind's assets ("Primary/", "Hat/", ...); "None/" for the kinds that
/// have none.
inline std::string GetTypeName(ItemShopType type) {
    switch (type) {
    case ItemShopType::ItemPrimary: return "Primary/";
    case ItemShopType::ItemSecondary: return "Secondary/";
    case ItemShopType::ItemConsumable: return "Consumable/";
    case ItemShopType::ItemHelmet: return "Hat/";
    case ItemShopType::ItemVest: return "Body/";
    case ItemShopType::ItemTurret: return "Turret/";
    case ItemShopType::ItemGrenade: return "Grenade/";
    case ItemShopType::ItemBags: return "Belt/";
    default: return "None/";
    }
}

} // namespace Qorv::ExtensionMethods
