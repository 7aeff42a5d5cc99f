#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Screen pages. The numbers travel in messages, designer records and window settings, so they
/// never change: 0 to 19 shared and shooter screens (there is no 3), 101 to 132 the idle merge
/// edition, 201 the weapon shop, 301 to 306 office screens, 401 the time informer, 501 to 512 the
/// follower and tower editions.
QORV_ENUM(Page, int32_t,
    None = 0, Login = 1, Base = 2, GameMode = 4, Loading = 5, Battle = 6, Result = 7, Settings = 8,
    ExitMenu = 9, ApplyExit = 10, Respawn = 11, Equipment = 12, CloakRoom = 13, PreLoading = 14,
    Inventory = 15, GlobalMap = 16, PrivatePolicy = 17, ServerData = 18, BattleInfo = 19,
    Main = 101, Shop = 102, Achievements = 103, Career = 104, RandomBonus = 105,
    CurrencyExchange = 107, NewResearch = 108, Roulette = 109, Congratulation = 110,
    Tournament = 111, LevelUp = 112, Boost = 113, Upgrade = 114, LoadingScreen = 115,
    SpeedBoost = 116, OfflineEarning = 117, BonusInfo = 118, UnitFreeUpgrade = 119,
    UnitFreeUpgradeWow = 120, TycoonBooster = 121, BoostShop = 122, Quests = 123, RateUs = 124,
    EditUserName = 127, CongratulatePrice = 128, CongratulationBoost = 129,
    CongratulationFeature = 130, CongratulationReward = 131, CongratulationRoulette = 132,
    WeaponsShop = 201, Workers = 301, PR = 302, Orders = 303, Store = 304, Suppliers = 305,
    Order = 306, TimeInformer = 401, ChestOpen = 501, SkinOffer = 502, SpecialOffer = 503,
    Seasons = 504, NewSeason = 505, SpecialOfferSeason = 506, ComboInfo = 507, NewThing = 508,
    NewTop = 509, BattleContinue = 510, DailyBonus = 511, NewIsland = 512)

} // namespace Qorv
