#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of UI items; a value's name is the name of its template ("UI/Items/ItemType/ItemHeader").
/// Blocks follow the editions: 0 to 23 shared and shooter items, 101 to 139 the idle merge edition,
/// 201 the weapon shop, 301 to 307 cube and follower items, 401 and 402 follower bonuses, 501 to
/// 504 tower items, 901 to 904 kids items.
QORV_ENUM(UIItemType, int32_t,
    None = -1, ItemBattleChat = 0, ItemResult = 1, ItemTeamPlayer = 2, ItemDamageContext = 3,
    ItemUnit = 4, ItemShop = 5, ItemSetting = 6, ItemOption = 7, ItemOptionElement = 8, ItemTip = 9,
    InteractiveTimer = 10, ItemShopEquipment = 12, ItemShopBattle = 13, ItemStackElement = 14,
    ItemWindowSelectItem = 15, ItemLoginContext = 16, ItemFrag = 17, ItemMap = 18,
    ItemButtonContext = 19, ItemCustomizationSlot = 20, ItemQuest = 21, ItemWeaponBattle = 22,
    ItemWaiting = 23, ItemBoostIcon = 101, ItemResource = 102, ItemSpecButton = 103,
    ItemExperience = 104, ItemShopUnit = 105, ItemShopOthers = 106, ItemCharacterView = 107,
    ItemSpawn = 108, ItemSlot = 109, ItemSlotsRow = 110, ItemUnitSpawn = 111,
    ItemEquipmentIcon = 112, ItemParameterView = 113, ItemAwardIcon = 114, ItemPriceView = 115,
    ItemLevelUpAward = 116, ItemWay = 117, ItemRandomBonus = 118, ItemQuestView = 119,
    ItemBoostShop = 120, ItemSpecialGift = 121, ItemRequirement = 122, ItemSpin = 123,
    ItemShopTycoon = 124, ItemPriceVerticalView = 125, ItemShopBoost = 126, ItemHeader = 127,
    ItemTop = 128, ItemParamView = 130, ItemBannerVerticalView = 131, ItemPriceQuestView = 132,
    ItemPriceTycoonView = 133, ItemPriceViewUnit = 134, ItemPriceViewConverter = 135,
    ItemPriceViewExchange = 136, ItemPriceViewGem = 137, ItemPriceViewEarningPink = 138,
    ItemPriceViewEarningGreen = 139, ItemWeaponShop = 201, ItemCube = 301, ItemOfferView = 302,
    ItemObject = 303, ItemSkinInformer = 304, ItemTopRating = 305, ItemContextPlayer = 306,
    ItemBattleTopRating = 307, ItemTimeBonus = 401, ItemNearBonus = 402, ItemLevelSkin = 501,
    ItemLevelSkinInfo = 502, ItemSkinOffer = 503, ItemDailyBonus = 504, ItemLocationIcon = 901,
    ItemLevelIcon = 902, ItemMemorize = 903, ItemHidden = 904)

namespace UIItemTypes {

/// 302 carries a second name: the follower edition's rank row uses the offer view's number. The
/// name table keeps one name per number, so templates of 302 are found as "ItemOfferView".
inline constexpr UIItemType ItemRankView = UIItemType::ItemOfferView;

} // namespace UIItemTypes

} // namespace Qorv
