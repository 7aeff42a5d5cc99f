#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Identity of a registered service; the numbers are the registry keys and never change.
QORV_ENUM(StaticType, int32_t,
    UI = 0, Master = 1, TeamManager = 2, Statistics = 3, Awards = 4, Effects = 5, SceneManager = 6,
    RankSystem = 7, Connector = 8, PlayerData = 9, Localization = 10, ItemController = 11,
    Empty = 12, Entities = 13, Hideouts = 14, Profile = 15, Options = 16, GameManager = 17,
    Tips = 18, ItemsFactory = 20, Input = 21, CameraSwitcher = 22, StaticPattern = 23,
    GameStateHandler = 24, Sounds = 25, ExplosionSystem = 26, CollidersContainer = 27, Console = 28,
    GameModeContainer = 29, StackController = 30, SetsContainer = 31, MainCamera = 32,
    ItemShopController = 33, GameOrderLogic = 34, BattleRankSystem = 35, BundlesLoader = 36,
    UnitsContainer = 37, CursorController = 38, Exploder = 39, AssetBundlesLoader = 40,
    DevelopmentInfo = 41, CrashableContainer = 44, NetEventsDispatcher = 45, WeaponStorage = 46,
    FracturedContainer = 47, JsonParcer = 48, InteractiveContainer = 50, PickUpStorage = 51,
    Ways = 52, Navigation = 53, UnitsLoader = 54, WeaponsLoader = 55, QuestsController = 56,
    GameRules = 57, AIDispatcher = 58, ProfileCommon = 59, ReferencesContainer = 60, Files = 61,
    DragAndDropController = 62, InGameShop = 63, CaseGenerator = 65, EventsQueue = 66,
    Routines = 67, ResourcesLoader = 68, Server = 69, Music = 70, SummaryInfo = 71, Analitycs = 72,
    Tutorial = 73, TweenAnimation = 74, HitPointsContainer = 75, RespawnController = 76,
    AppsFlyer = 77, AppMetrica = 78, Facebook = 79, AutoAimerContainer = 80, ScreenshotMaker = 81,
    VibrationSystem = 82, Amplitude = 83, RemoteSettings = 84, AdsManager = 201, AdsEngine = 202,
    AdsFacebook = 203, AdsAdmob = 204, AdsIronSource = 205, AdsAppLovin = 206,
    NotificationsContainer = 301, NotificationsEngine = 302, SelectedItemController = 901,
    InputBlock = 902, LoadingScreen = 903, HintWindow = 904)

} // namespace Qorv
