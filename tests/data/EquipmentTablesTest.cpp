// The small mapping tables of the action editions' equipment: slots to customization types, the
// unit of a setting's value, and the asset folder of a shop item kind.

#include "core/types/ItemShopType.h"
#include "data/contracts/CustomizeType.h"
#include "data/contracts/WeaponSlot.h"
#include "data/settings/SettingName.h"
#include "engine/EnumNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qorv;

namespace {

TEST(EquipmentTables, ToTypeGivesTheCustomizationTypeOfEachEquipmentSlot) {
    const std::map<WeaponSlot, CustomizeType> equipment{
        {WeaponSlot::Helmet, CustomizeType::Helmet}, {WeaponSlot::Bags, CustomizeType::Bags},
        {WeaponSlot::Vest, CustomizeType::Vest},     {WeaponSlot::Jacket, CustomizeType::Jacket},
        {WeaponSlot::Gloves, CustomizeType::Gloves}, {WeaponSlot::Glasses, CustomizeType::Glasses},
        {WeaponSlot::Neck, CustomizeType::Neck},     {WeaponSlot::Boots, CustomizeType::Boots},
        {WeaponSlot::Pants, CustomizeType::Pants}};
    // The loop covers every slot of the enum, not only the rows above, so a slot without equipment
    // is checked to give None. A new slot that maps to a type needs a row in this map.
    for (WeaponSlot slot : Engine::EnumNames<WeaponSlot>::Values()) {
        SCOPED_TRACE(ToString(slot));
        const auto found = equipment.find(slot);
        EXPECT_EQ(ExtensionMethods::ToType(slot), found == equipment.end() ? CustomizeType::None : found->second);
    }
    // A number outside the table also falls back to None.
    EXPECT_EQ(ExtensionMethods::ToType(static_cast<WeaponSlot>(99)), CustomizeType::None);
    // The way back from ToSlot: a body part comes back as the equipment worn there.
    for (CustomizeType type : Engine::EnumNames<CustomizeType>::Values()) {
        SCOPED_TRACE(ToString(type));
        // Several types can share a slot, so the round trip is compared by slot and not by type.
        // Head goes to the helmet slot, which comes back as Helmet, and both give the same slot.
        EXPECT_EQ(ExtensionMethods::ToSlot(ExtensionMethods::ToType(ExtensionMethods::ToSlot(type))),
                  ExtensionMethods::ToSlot(type));
    }
    EXPECT_EQ(ExtensionMethods::ToType(ExtensionMethods::ToSlot(CustomizeType::Head)), CustomizeType::Helmet);
}

TEST(EquipmentTables, OnlyHitPointsCarryAPercentSuffix) {
    for (SettingName name : Engine::EnumNames<SettingName>::Values()) {
        SCOPED_TRACE(ToString(name));
        // Names other than HP give an empty string, so a caller can append the suffix without a
        // check.
        EXPECT_EQ(ExtensionMethods::Suffix(name), name == SettingName::HP ? "%" : "");
    }
}

TEST(EquipmentTables, EachShopItemKindHasItsAssetFolder) {
    // Some folders differ from the name of their kind, as with ItemHelmet and "Hat/" or ItemBags
    // and "Belt/", so they cannot be derived from the enumerator.
    const std::map<ItemShopType, std::string> folders{
        {ItemShopType::ItemPrimary, "Primary/"}, {ItemShopType::ItemSecondary, "Secondary/"},
        {ItemShopType::ItemConsumable, "Consumable/"}, {ItemShopType::ItemHelmet, "Hat/"},
        {ItemShopType::ItemVest, "Body/"}, {ItemShopType::ItemTurret, "Turret/"},
        {ItemShopType::ItemGrenade, "Grenade/"}, {ItemShopType::ItemBags, "Belt/"}};
    // Eight of the 16 kinds have a row above; the other eight must give "None/". The fixed count
    // makes a new kind fail here until its folder is decided.
    EXPECT_EQ(Engine::EnumNames<ItemShopType>::Count(), 16u);
    for (ItemShopType type : Engine::EnumNames<ItemShopType>::Values()) {
        SCOPED_TRACE(ToString(type));
        const auto found = folders.find(type);
        EXPECT_EQ(ExtensionMethods::GetTypeName(type), found == folders.end() ? "None/" : found->second);
    }
    EXPECT_EQ(ExtensionMethods::GetTypeName(static_cast<ItemShopType>(-1)), "None/");
}

} // namespace
