#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Messages of the bus; the numbers are part of the contract between senders and receivers.
QORV_ENUM(Message, int32_t,
    None = -1, Button = 0, Axis = 1, WeaponUsed = 2, Hit = 3, Destroy = 4, Movement = 5, Aiming = 6,
    Choose = 7, Use = 8, Targetting = 9, Respawn = 10, Debug = 11, Cheat = 12, ShellRequest = 13,
    UpdateAmmo = 14, WeaponPrepared = 15, Timer = 16, GamePhase = 17, ParameterChanged = 18,
    ZindleChase = 19, WeaponChase = 20, Spawn = 21, Result = 22, Exit = 23, StatisticUpdate = 24,
    UsedReactor = 25, SetCurrentInteract = 26, Connected = 27, Disconnected = 28, Say = 29,
    SignIn = 30, ToBattle = 31, Annoncement = 32, LevelLoaded = 33, LevelLoading = 34,
    ToHangar = 35, Highlighted = 36, TranslateAll = 37, Warning = 38, ItemShopBuy = 39,
    ItemShopSelect = 40, EntitiesInited = 41, ItemChange = 42, EntityUpdated = 43,
    ItemShopClick = 44, TabShopSelect = 45, ToShop = 46, FromShop = 47, AddToStackNew = 48,
    LoadLevelRequest = 49, SetPage = 50, ShopInited = 51, ToGameMode = 52, ToSettings = 53,
    UpdateProfileInfo = 54, SettingsGroupClick = 55, OptionSet = 56, OptionGet = 57,
    OptionSave = 59, SettingsInit = 60, InitOptions = 61, OptionCancel = 62, OptionApply = 63,
    SettingsSave = 64, BattleMenuToExit = 65, Shot = 66, Zoom = 67, OptionChanged = 68,
    OptionRefresh = 69, StartLogIn = 70, GetTip = 71, SendTip = 72, ShowTab = 73, SetWeapon = 74,
    ExitMenu = 75, ExitMenuReturn = 76, BattleMenuToBase = 77, ScrollClick = 78,
    BuyDetailedEntity = 79, SwitchWeapon = 80, Explosion = 81, OptionOk = 82, ApplyExitWindow = 83,
    ApplyWindowApply = 84, ApplyWindowCancel = 85, LockCursor = 86, EndPause = 87,
    ApplyExitWindowData = 88, MainMenuToExit = 89, SetStackElements = 90, CancelPage = 91,
    Disconnect = 92, GetAudioSource = 93, SetAudioSource = 94, SetTeamScore = 95,
    RespawnRequest = 96, BattleTime = 97, RespawnMessage = 98, SetTeam = 99, GrenadesUse = 100,
    TurretUse = 101, ToEquipment = 102, ShowDropedItem = 103, ViewInteractiveUse = 104,
    WeaponDropped = 105, StackChecked = 106, StackChange = 107, StackWeaponTaken = 108,
    ProfileWeaponChase = 109, InitSlots = 110, DeselectSlot = 111, RefreshDebug = 112,
    ItemShopOperation = 113, ItemShopOperationAply = 114, ItemShopOperationCancel = 115,
    AnimationRequest = 116, SelectItem = 117, EntitySell = 118, ItemDoubleClick = 119,
    RefreshShopItemStats = 120, BattleAchieveRequest = 121, Recoil = 122, HighlighlerCreated = 123,
    EffectRequest = 124, ShowWindowRequest = 125, RankUp = 126, FragUp = 127, SoundRequest = 128,
    AxisVector = 129, Crouch = 130, Jump = 131, Reload = 132, SpeedChanged = 133,
    WindowOpened = 134, WindowClosed = 135, ModelInstantiated = 136, BattleMessage = 138,
    BattleMessageRequest = 139, ItemShopChase = 140, DestroyObjectRequest = 141,
    DestroyObjectReceive = 142, HighlightItem = 143, RequestPage = 144, NextItem = 145,
    ItemsInited = 146, NextSkin = 147, SkinSet = 148, AnimationResponse = 149, PickedUp = 150,
    FracturedRequest = 151, FracturedReceive = 152, BattleInformation = 153,
    NetMessageReceive = 154, DestroyPlayerRequest = 155, ImpactApplied = 156,
    UnitInstantiated = 157, ItemDropped = 158, NextUnit = 159, FoundObject = 160,
    ToMatchMaker = 161, JoinRoom = 162, ProfileLoaded = 163, DestroyStatic = 164, DragEvent = 165,
    PrivatePolicyAgreed = 166, Rate = 167, SetSound = 168, SetMusic = 169, LoginChange = 170,
    MergeUnit = 171, PutUnitToWay = 172, ReturnUnit = 173, OpenBox = 174, Exchange = 175,
    OthersClick = 176, ZoomPercent = 177, Earnings = 178, ServerClick = 179, LocalClick = 180,
    LandingBox = 181, ShowWarning = 182, AutoShotTimer = 183, LoadingProgress = 184,
    ItemClick = 185, Kills = 186, HidePanels = 187, InformerShow = 188, OwnKilled = 189,
    SwitchCamera = 190, SetVibration = 191, CreateRoom = 193, SetBlood = 194,
    RequestAchievment = 195, RequestLogin = 196, RequestLeaderboard = 197, RentSkin = 198,
    AddMoney = 199, TowerBuild = 200, AchieveIncrement = 201, UpdateDaily = 202,
    BundleLoaded = 203, Victory = 901,
    PreviousItem = 902, ReplayLevel = 903, NextLocation = 904, PreviousLocation = 905,
    NextLocationFirstLevel = 906)

} // namespace Qorv
