#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Messages of the bus; the numbers are part of the contract between senders and receivers.
///
/// The catalogue. Each message below carries its layout in brackets, its senders (From) and what
/// its receivers do with it (To). A layout lists the values in the order they are sent; a receiver
/// reads each value by its type and its place among the values of that type
/// (ExtensionMethods::Get<T>(parameters, n), core/bus/MessageParameters.h), so [ButtonKey, ButtonMode]
/// is read as Get<ButtonKey>(p, 0) and Get<ButtonMode>(p, 0), and [int id, int player] as
/// Get<int>(p, 0) and Get<int>(p, 1). A value a receiver asks for and does not find reads as its
/// type's zero (an enum's value 0, false, 0, empty, null), which is how a message of another layout
/// is refused. [] is a message without parameters; "…" leaves the rest to the receiver named.
/// "To the UI service" is ExtensionsBase::Reaction(StaticType::UI, …): the UI router hands it to
/// every UI subscriber. A message marked "not sent" has no sender in this tree; it keeps its number
/// for designer data and later editions. The typed layouts of the busiest messages are each in a
/// header of core/bus/ named after them (ButtonMessage, ItemShopBuyMessage, StatisticUpdateMessage).
QORV_ENUM(Message, int32_t,
    /// No message: the designer fields of buttons, toggles and switchers that send or hear nothing.
    None = -1,
    /// [ButtonKey, ButtonMode]. From: the input service (InputController, per polled button), the
    /// UI's input buttons (UIButtonInput), the bot brain ([Tab, Down], [Walk, Down]), the game state's
    /// back key ([Cancel, Down]). To: unit controllers, cameras and the camera switcher, weapons, the
    /// inventory (Inventory key), interactives (Use), animator handlers, beams (Fire1), object
    /// activators, the cursor controller, the development overlay, the game state (Cancel goes back,
    /// Tab shows the result table, LightItems). Typed: ButtonMessage (core/bus/ButtonMessage.h).
    Button = 0,
    /// [Axis, float value] per polled axis, or [AxisDictionary*] once a frame (axisAsDictionary).
    /// From: the input service. To: unit controllers (the dictionary form), cameras (FPCamera and
    /// ThirdPersonCamera the per-axis form, FirstPersonCamera and TopDownCamera the dictionary),
    /// manual aiming, the weapon switcher (Mouse_Scroll), animator handlers, the shooter's controls
    /// hint (the dictionary form: the first movement fades it).
    Axis = 1,
    /// [] from a weapon's behaviour on each shot. To: animators (hands play the use), the network
    /// animator handler, Lines (with a [SceneObject* transform], which no sender gives: a 10 s ray).
    WeaponUsed = 2,
    /// Three layouts. [HitType, PhysicsMaterial*, vec3 point, vec3 normal] from weapon kinds to the
    /// effects service (an impact effect); [HitType::None, float damage] and [Clamper hit points, attacker
    /// SceneObject*] from the hit points processors to the unit's subscribers (animators play the
    /// hit); [float damage, vec3 position, SceneObject*, HitType] and [vec3 point, SceneObject*]
    /// (FixedCamera's click) to the UI service (the indicators window makes a damage number of the
    /// first; a name label flashes for its own unit, or for a hit naming none). [Clamper hit points]
    /// from a HighlightableUnit to its label's hit-point bar.
    Hit = 3,
    /// [int team, int view id, int performer id, bool head shot, DestroyType::HPSystem] from hit
    /// points, [DestroyType::CrashableObject] from a crashable; the network animator passes on
    /// [DestroyType::Animator]. To: animators (death), cameras, controllers (input taken away),
    /// auto aiming, destruction parts (Blow), the effects service ([int id, SceneObject*]: an effect
    /// at the object).
    Destroy = 4,
    /// [vec3 direction, float speed]. From: animator handlers (axes and clamp01(|axes|) x speed),
    /// the network animator; [vec3 direction] from FixedCamera to the UI service. To: animator systems.
    Movement = 5,
    /// [vec3 point] (input service, network animator, direct input handler), [Ray, vec3 point] (bots),
    /// [vec3 point, Ray] (first- and third-person cameras). To: animator systems and PController read
    /// the first vec3, SimpleController the Ray.
    Aiming = 6,
    /// [IUnitController* controller, SceneObject* its object] from the game manager (flow/game). To: the
    /// top-down camera (follows the object), interactive containers (the object becomes the unit).
    Choose = 7,
    /// [int player id] from an interactive behaviour to its reactors (the reactor is used). The
    /// unit's PController reads [PController*]: a controller in the message takes control, a
    /// message without one gives it up.
    Use = 8,
    /// [SceneObject* target] (empty for none) from PController and auto aiming. To: auto aiming,
    /// weapon behaviours.
    Targetting = 9,
    /// [] from hit points (revived); [bool true] from the unit respawner. To: animators, cameras,
    /// controllers (the local unit's input comes back), auto aiming, destruction parts (Reset), the
    /// respawner (Respawn), the game state ([true]: lock the cursor, announce "iSpawn"), a
    /// HighlightableUnit (passed on to its name label's hit-point bar, which fills again).
    Respawn = 10,
    /// [LogType, string text, string context, vector<string> stack] from the realtime debug log.
    /// To: the realtime console (shows it when showLogsInConsole).
    Debug = 11,
    /// [Cheat, float value, string text] from the realtime console. To: the profile and scenes.
    Cheat = 12,
    /// [int shell id, int performer id, vec3 position, quat rotation, SceneObject* target, vec3 aim
    /// point, Settings*, int team] and, for thrown shells, a last [vector<vec3> trajectory]. From:
    /// weapon kinds. To: the shells service (made, or refused with a log line).
    ShellRequest = 13,
    /// [Settings*] or [] from weapon logic. To: weapon behaviours (the magazine shown again), the
    /// shooter's ammunition counter (subscribed to the chosen unit's weapons; shows Cage/Ammunition).
    UpdateAmmo = 14,
    /// [] from a weapon behaviour, [vector<vec3> trajectory] from thrown weapons. To: the hands
    /// animator (Prepare), Lines (the trajectory drawn).
    WeaponPrepared = 15,
    /// [int seconds left, GamePhase] from the offline master and the game rules; [int seconds left]
    /// every second from the follower round manager. To: the UI (the shooter's battle clock,
    /// BattleInfo, which passes BattleTime on; the follower round's timer panel).
    Timer = 16,
    /// [int phase] from the offline master (the stack controller refreshes at WaitingForStart);
    /// [LevelType] from the kids' level icons and the level launcher to the UI service (the kids'
    /// game manager starts the level, the hint window arms, navigation and level select follow);
    /// [GamePhase::Result] from the follower exit window when it leaves the round.
    GamePhase = 17,
    /// [SettingName, current, max]: [Cage, float cage, float ammunition] from weapon behaviours, [HP,
    /// float current, float max] from hit points. To the UI service (the shooter's hit-points
    /// overlay reads HP).
    ParameterChanged = 18,
    /// [SceneObject* unit] from the units container; [int unit id] from the profile. To: the
    /// third-person camera and model switchers (the unit), the entities container (announces
    /// EntityUpdated), the profile ([int]: the chosen unit), scene-object loaders (a spawn trigger).
    ZindleChase = 19,
    /// Three layouts. [WeaponSlot, int id] from the profile (id -1: the slot's weapon); the entities
    /// container answers [IWeaponBehaviour* entity, int id, int class, int slot, int requested slot];
    /// [IWeaponBehaviour*] from the weapon switcher to the UI service (the battle weapons panel). To:
    /// the stack controller ([Primary slot, id, class]), the profile, the entities container.
    WeaponChase = 20,
    /// [] to a hideout: it asks for a prop with its probability.
    Spawn = 21,
    /// The end of a match. [bool calculated, BattleResult, vector<StatisticItem> table, ResultContext]
    /// from statistics and the awards; [true, BattleResult, ResultContext] from the offline master;
    /// [ResultContext, true] or [false] from the rules and hit points to the UI service; [bool shown,
    /// ResultContext::TabPressed] from the game state (Tab). To: statistics (the table added), awards
    /// (rewards paid), the result windows, the game state (whether a result or death table is up).
    Result = 22,
    /// [bool true] from the game state once quitting is confirmed. To: the game state (Disconnect,
    /// then the program quits).
    Exit = 23,
    /// [StatisticParameter, float value, bool add]. From: hit points processors (Damage, Hits), the
    /// distance calculator, the offline master ([Frags, 1, true] to statistics and the frag ladder).
    /// To: statistics, the battle rank system (Frags). Typed: StatisticUpdateMessage
    /// (core/bus/StatisticUpdateMessage.h).
    StatisticUpdate = 24,
    /// [int reactor id, int player id] from an interactive container; heard back from the network it
    /// is replayed.
    UsedReactor = 25,
    /// [SceneObject* interactive] or [] (none near) from an interactive container. To: the use
    /// button (InteractiveButtonContext) follows it.
    SetCurrentInteract = 26,
    /// [string nick name, int players count] from the offline connector; [string nick, int id] from
    /// the bot dispatcher to the UI service; [PlayerMabbex* band] from a follower band when it
    /// starts. To: the follower round's ranking panel (the band followed), the follower labels'
    /// panel (a label per band, the bonus pointer for the player's).
    Connected = 27,
    /// [string nick name] from the offline connector when it leaves the room; [int team] from a
    /// follower band when it dies or goes. To: the follower labels' panel (the team's label goes).
    Disconnected = 28,
    /// Not sent.
    Say = 29,
    /// [Page page] from the shooter's login window (Base) once the name is given. To: the profile and
    /// the entities container (EntitiesInited), the UI router (the page), model switchers, the page
    /// switcher.
    SignIn = 30,
    /// [string scene name, IMapEntity* map] from the scene service for a battle map; game mode
    /// containers take a lobby's [bool true, GameMode] (no sender here). To: unit loaders (Select),
    /// the profile, the game order (no scene: LoadLevelRequest), the loading window, the UI router
    /// (Loading), the page switcher, the kids' game manager (a log line).
    ToBattle = 31,
    /// [string label key] from the game rules ("label_" + phase), [string text] from the game state.
    /// To the UI.
    Annoncement = 32,
    /// [int id, string path, bool battle, IMapEntity* map] from the scene service once a level
    /// is loaded. To: the UI router (the battle or base part, Battle or Base page), ways, bots,
    /// cameras, unit loaders (start point), crashables (forgotten), the stack controller, the
    /// battle rank system, scene-object loaders.
    LevelLoaded = 33,
    /// [float progress] from the scene service (0.85, 0.95, the load's progress, 1). To: the
    /// loading window's bar.
    LevelLoading = 34,
    /// [] from the tower edition's end-of-round window (Play), the shooter's weapon shop (leaving it)
    /// and the follower edition's own-killed window (once its rewards are paid) and exit window
    /// (followed by GamePhase [Result] and RequestPage [its page]); [bool rewarded] from the follower
    /// edition's result window (true once a rewarded ad doubled the reward). To: crashables
    /// (whole again), the UI router (Base), the kids' game manager (a log line), the follower round
    /// manager (the interstitial, the band's group away).
    ToHangar = 35,
    /// [SceneObject* highlighted] or [] (the last one left) from the raycast highlighter.
    Highlighted = 36,
    /// [] from the instantiator for each UI part loaded. To: localization (every text again).
    TranslateAll = 37,
    /// [WarningMsg] (by value) from the item shop controller. To: the warning window.
    Warning = 38,
    /// [ReferenceType, string record id, bool fast buy] to the UI service from the shop items and the
    /// fast-buy button of the idle merge edition. To: the in-game shop (InGameShopTessarks, the kids'
    /// InGameShopZivida), which buys it; a tutorial step may wait for it. Typed: ItemShopBuyMessage
    /// (core/bus/ItemShopBuyMessage.h).
    ItemShopBuy = 39,
    /// [IItemShop* row] from a row of the shooter's weapon shop when it is chosen. To: the weapon shop
    /// window (its detail panel).
    ItemShopSelect = 40,
    /// [vector<IUnitEntity*> units, vector<IShopEntity*> shop entities] from the entities container
    /// after SignIn. To: the item shop controller (keeps the first list).
    EntitiesInited = 41,
    /// [Object* entity] from the hangar's slot selectors and the weapon shop when a slot's weapon
    /// changes. To: the slot selectors (they redraw).
    ItemChange = 42,
    /// [IUnitEntity* unit] from the entities container after ZindleChase. To: the unit info window.
    EntityUpdated = 43,
    /// [IItemShop* row] from a row of the shooter's weapon shop, tapped. To: the weapon shop window.
    ItemShopClick = 44,
    /// [IShopTabs* tabs, ItemShopType] from the shop tabs window to its subscribers.
    TabShopSelect = 45,
    /// [] heard by the UI router (shows Shop); not sent in this tree.
    ToShop = 46,
    /// Not sent.
    FromShop = 47,
    /// A request (no leading true) from the shooter's weapon shop to the item shop controller, answered
    /// [int detailed id, ItemShopType, bool true]. To: the stack controller (a primary weapon joins
    /// the stack).
    AddToStackNew = 48,
    /// [] from the game order logic. To: the scene service (loads the selected level).
    LoadLevelRequest = 49,
    /// [Page, …] from the UI router to every UI subscriber when a page shows: RequestPage's whole
    /// array, or [Page, the LevelLoaded array], or [Page] alone. Windows show on a page of their
    /// list and hide on any other; cameras, music, panels, the ways and the daily bonus follow the
    /// first Page. Windows of the idle merge edition also send it ([Page, int tab], [Page, Page
    /// return page, reward IPrice*]) to ask for a page directly.
    SetPage = 50,
    /// [rows] from the shooter's weapon shop window once its rows are made; no receiver in this tree.
    ShopInited = 51,
    /// [] heard by the UI router (shows GameMode) and the page switcher; not sent in this tree.
    ToGameMode = 52,
    /// [] from the settings button (designer data). To: the UI router (Settings), the options
    /// service (values reserved, then OptionSet).
    ToSettings = 53,
    /// [] from the profile when its shown values change.
    UpdateProfileInfo = 54,
    /// [ISettingGroup* group] from a settings tab's click. To: the settings window (that tab shows).
    SettingsGroupClick = 55,
    /// [OptionsGroupType group (Empty: every group), OptionMap values] from the options service. To:
    /// setting groups of that group (their items take the values), the language option.
    OptionSet = 56,
    /// Not sent.
    OptionGet = 57,
    /// [IItemOption* item] from an option item's click. To: the options service (value set, applied).
    OptionSave = 59,
    /// [vector of the option entities] from the options service after InitOptions. To: setting
    /// groups (each takes its group's options once).
    SettingsInit = 60,
    /// [bool true] from a setting group when it starts. To: the options service (SettingsInit).
    InitOptions = 61,
    /// [] from the settings window's cancel button (designer data). To: the options service (values
    /// reverted and applied), the UI router (back to ExitMenu or Base).
    OptionCancel = 62,
    /// [OptionsGroupType, OptionMap] from the options service per group applied, with [OptionType,
    /// float value] after the map for a sound option; [OptionType, float] for one option. To: the
    /// options service (Video applies the display), the language option.
    OptionApply = 63,
    /// [] from the options service after applying everything. To: the options service (saves).
    SettingsSave = 64,
    /// [] from the battle pause menu's exit button (designer data). To: the pause menu
    /// (WindowBattleMenu), which asks the router to confirm leaving the game.
    BattleMenuToExit = 65,
    /// [] a shot for the crosshair; not sent in this tree. To: the shooter's crosshair (its spread).
    Shot = 66,
    /// [bool zoomed] from the first-person camera to the UI service. To: weapon behaviours, alpha
    /// tweeners ([true]: the see-through material), the shooter's crosshair (hidden while zoomed)
    /// and scope panel (shown while zoomed). The top-down camera reads [float] (mouse wheel).
    Zoom = 67,
    /// [OptionType, float value] from the options service, [float, OptionType] (alike, read by type)
    /// from option items and the kids' parents' gate. To: the sounds service (mixer), the options.
    OptionChanged = 68,
    /// [] to setting groups: their options count as unchanged; not sent in this tree.
    OptionRefresh = 69,
    /// [] heard by the options service (applies); not sent in this tree.
    StartLogIn = 70,
    /// [bool true] from the loading window. To: the tips (a random tip is answered with SendTip).
    GetTip = 71,
    /// [ITipEntity* tip] from the tips. To: the loading window, the kids' game manager.
    SendTip = 72,
    /// Not sent.
    ShowTab = 73,
    /// [int index] to the stack controller (the weapon of that slot); not sent in this tree.
    SetWeapon = 74,
    /// [] heard by the UI router (shows ExitMenu); not sent in this tree.
    ExitMenu = 75,
    /// [] from the battle pause menu's resume button (designer data). To: the UI router (shows
    /// Battle), the pause menu (LockCursor [true], hides).
    ExitMenuReturn = 76,
    /// [] from the battle pause menu's base button (designer data). To: the pause menu, which asks
    /// the router to confirm leaving the battle for the base.
    BattleMenuToBase = 77,
    /// Not sent.
    ScrollClick = 78,
    /// Not sent.
    BuyDetailedEntity = 79,
    /// Not sent.
    SwitchWeapon = 80,
    /// The explosion's request as given to IExplosionSystem::Explosion (performer id first int, team
    /// second int, centre first vec3, Settings*), passed on to the explosion service's subscribers.
    Explosion = 81,
    /// [] from the settings window's OK button (designer data). To: the options service (applies),
    /// the UI router (back to ExitMenu or Base).
    OptionOk = 82,
    /// [string caption, Page after] from the main menu window and the battle pause menu ([caption,
    /// true, Page::Base] for the base). To: the UI router, which sends
    /// ApplyExitWindowData with the same two and shows ApplyExit.
    ApplyExitWindow = 83,
    /// [] from the confirm button (designer data); [Page after, bool true] from the apply window.
    /// To: the game state (after Base: Disconnect; after None: Exit [true]).
    ApplyWindowApply = 84,
    /// [] from the cancel button (designer data). To: the apply window, the UI router (last page).
    ApplyWindowCancel = 85,
    /// [bool locked] from the game state (respawn, Tab released, pages), the result window and the
    /// battle pause menu.
    LockCursor = 86,
    /// [] the end of a pause; not sent in this tree. To: the battle pause menu (LockCursor [true]).
    EndPause = 87,
    /// [string caption, Page after] from the UI router. To: the apply window.
    ApplyExitWindowData = 88,
    /// [] from the game state (back on a page that asks before quitting). To: the main menu window,
    /// which sends ApplyExitWindow.
    MainMenuToExit = 89,
    /// A request [false] to the stack controller, answered [true, vector<int> weapon ids].
    SetStackElements = 90,
    /// [Page] from the game state's back key (the page left); [] from the kids' buttons, game
    /// manager and victory panel to the UI service. To: the options service (Settings: reverted),
    /// the kids' game manager (the level cancelled), navigation, level select, drag controller,
    /// hint window and victory panel.
    CancelPage = 91,
    /// [] from the game rules to the connector and from the game state (Exit, or Base after the
    /// apply window). To: the offline connector (leaves the room), the Arena's match (leaves the
    /// battle).
    Disconnect = 92,
    /// Not sent.
    GetAudioSource = 93,
    /// [AudioSource*, AudioSourceType, ItemAudioSource*] from an item audio source to its subscribers.
    SetAudioSource = 94,
    /// [int team, int score] from the rules' processors to the UI service. To: the result window,
    /// the shooter's battle scores (BattleInfo).
    SetTeamScore = 95,
    /// Not sent.
    RespawnRequest = 96,
    /// [string time left, GamePhase] from the shooter's battle clock (BattleInfo) to its own
    /// subscribers. To: the result window (the time shown).
    BattleTime = 97,
    /// Not sent.
    RespawnMessage = 98,
    /// [int team]. To: diffuse changers (each renderer takes the team's colour); not sent in this tree.
    SetTeam = 99,
    /// [int count, int seconds, text icon path, SceneObject* target] (the UI service's). To: the
    /// grenade counter (InteractiveItemController), which starts a countdown over the target; not
    /// sent in this tree.
    GrenadesUse = 100,
    /// As GrenadesUse, for the turret counter; not sent in this tree.
    TurretUse = 101,
    /// [] heard by the UI router (shows Equipment); not sent in this tree.
    ToEquipment = 102,
    /// [] from the game state (LightItems key down); [SceneObject* object] from the dropped items'
    /// finder (InteractiveItemDetector) to the UI service when the pointer's ray meets it.
    ShowDropedItem = 103,
    /// [bool shown] (the UI service's). To: the dropped items' finder shows or hides itself; not
    /// sent in this tree.
    ViewInteractiveUse = 104,
    /// [] to the stack controller; not sent in this tree.
    WeaponDropped = 105,
    /// Not sent.
    StackChecked = 106,
    /// [WeaponSlot::Primary, int slot, int new weapon id] from the stack controller.
    StackChange = 107,
    /// [WeaponSlot::Primary, int weapon id, vector<StackItem> battle stack] from the stack
    /// controller. To: the profile (the slot's weapon), the shooter's battle stack bar (its cells,
    /// in battle only).
    StackWeaponTaken = 108,
    /// [WeaponSlot, int id] from the profile.
    ProfileWeaponChase = 109,
    /// [RectTransform* root, …, ReferenceType] from the kids' level select ([root, bonus root,
    /// mini-games root, ToggleGroup*, Image* location, Image* background, int columns, template,
    /// Levels, Image* blur]) and main menu ([root, ToggleGroup*, Locations]) to the UI service. To:
    /// the kids' game manager (levels or locations laid out).
    InitSlots = 110,
    /// [int slot] to the stack controller, from the hangar's slot selectors (a primary slot let go).
    DeselectSlot = 111,
    /// [] to the stack controller, from the hangar's slot selectors.
    RefreshDebug = 112,
    /// [bool, bool, IShopEntity*, ItemOperationType]: with two leading trues (a confirmed answer) the
    /// item shop controller performs the operation; sent by the shooter's confirmation dialog and weapon shop.
    ItemShopOperation = 113,
    /// Not sent.
    ItemShopOperationAply = 114,
    /// Not sent.
    ItemShopOperationCancel = 115,
    /// [AnimationType, …] from animator handlers and weapon logic: [Crouch, bool], [Reload, bool],
    /// [Grenade, int], [Jump, int JumpState], [State, int], [Shoot, int], [Climb, bool, float],
    /// [Aiming, vec3], [Hit], [Death]. To: animator systems (by the AnimationType), the capsule
    /// controller ([Crouch, bool]); hands animators and IK read [HandsAnimationType]. Animator
    /// handlers and weapon behaviours pass it on unchanged.
    AnimationRequest = 116,
    /// [MessageType::Answer, kept entity, bool true] from the item shop controller; [MessageType::Request,
    /// ItemShopType, int 0, bool true (empty element allowed), IShopEntity*] from a weapon context
    /// button (ButtonContext) to the UI service.
    SelectItem = 117,
    /// [int id] from the item shop controller. To: the stack controller (the weapon leaves its slot).
    EntitySell = 118,
    /// [IItemShop* row] from a row of the shooter's weapon shop tapped twice within 0.5 s. To: the
    /// weapon shop window (the row's main operation).
    ItemDoubleClick = 119,
    /// [MessageType::Request] to the item shop controller, answered [MessageType::Answer].
    RefreshShopItemStats = 120,
    /// [string key "iHit", int damage] from the hit points processors to the UI service. To: the
    /// shooter's achievement toast (one toast at a time, the others queue).
    BattleAchieveRequest = 121,
    /// [float power] from a weapon behaviour to the main camera. To: the first-person camera.
    Recoil = 122,
    /// [IHighlightable* unit, bool always shown, IDamageHandler* hit points] from a HighlightableUnit
    /// to the UI service when it starts. To: the indicators window makes the unit's name label.
    HighlighlerCreated = 123,
    /// [EffectTarget, optional SceneObject* where] from weapons, weapon sync and pick-ups. To:
    /// effect settings (plays the target's row).
    EffectRequest = 124,
    /// [bool shown]; not sent in this tree. To: the shooter's battle camera window (active exactly
    /// while true).
    ShowWindowRequest = 125,
    /// [IRank* rank] from the rank system (flow/RankSystem), queued as the LevelUp page; [int level,
    /// int frags of the level] from the battle rank system. To: the career's experience item (the
    /// rank, when the message has one), the shooter's frag strip (the two ints: a new strip).
    RankUp = 126,
    /// [int frags into the current level] from the battle rank system. To: the shooter's frag strip
    /// (mark n - 1 on).
    FragUp = 127,
    /// [EffectTarget] from weapon logic and weapon sync. To: weapon behaviours, simple sound
    /// settings (Play); the sounds service reads [int id, bool stop].
    SoundRequest = 128,
    /// Not sent.
    AxisVector = 129,
    /// [bool crouched] to the first-person camera; not sent in this tree.
    Crouch = 130,
    /// Not sent.
    Jump = 131,
    /// Not sent.
    Reload = 132,
    /// [SpeedState, float speed before] from the simple controller. To: animator handlers.
    SpeedChanged = 133,
    /// [WindowType] from a window that shows (not None) to the UI service's subscribers.
    WindowOpened = 134,
    /// [WindowType] from a window that hides (not None) to the UI service's subscribers.
    WindowClosed = 135,
    /// [IModel* model] (empty when none) from model switchers and weapon sync. To: FPController,
    /// hands animators ([IWeaponModel*]), IK controllers ([IModel*]).
    ModelInstantiated = 136,
    /// Not sent.
    BattleMessage = 138,
    /// [string first, string second, string label, string icon, int team] from the game rules to
    /// the UI (the feed).
    BattleMessageRequest = 139,
    /// [Object* weapon] from the shooter's weapon shop when a weapon is equipped; no receiver in this
    /// tree.
    ItemShopChase = 140,
    /// [int crashable id] from the crashable container to the match master.
    DestroyObjectRequest = 141,
    /// [int crashable id] from the match master. To: the crashable container (taken only from it).
    DestroyObjectReceive = 142,
    /// [WeaponSlot slot, bool hovered] from a weapon context button (ButtonContext) to the UI service.
    HighlightItem = 143,
    /// [Page, …] to the UI service (directly or through the message queue) asks for a page; what
    /// follows the Page is read by that page's window: [Page, Page return page], [Page, IPrice*
    /// reward], [Page::GameMode, DataLocation*], [Page::Inventory, IInventory*], [Page::LevelUp,
    /// IRank*], [Page::CongratulationFeature, string icon, string name]. To: the UI router, which
    /// shows the page and sends SetPage with the same array; the kids' game manager (GameMode: the
    /// location), level select, the snap scroller, the level launcher (Base).
    RequestPage = 144,
    /// [] from the kids' buttons to the UI service. To: the kids' game manager (next level), the
    /// victory panel (stops and resets).
    NextItem = 145,
    /// [vector<ICustomizationSlot*> slots] from the toon customization to the UI service.
    ItemsInited = 146,
    /// [int step] from the cloakroom's skin selector (+1 or -1). To: the toon customization (the skin
    /// steps).
    NextSkin = 147,
    /// [Texture*] from the toon customization to the UI service.
    SkinSet = 148,
    /// [AnimationType::Reload] from the hands animator when a reload has played.
    AnimationResponse = 149,
    /// [] from a pick-up when taken. To: object rotations (stop).
    PickedUp = 150,
    /// [int id, vec3 point, float force, float radius] from the crashable container to the master.
    FracturedRequest = 151,
    /// [vec3 point, float force, float radius, int id] from the match master. To: the crashable
    /// container (taken only from the master, force held in range).
    FracturedReceive = 152,
    /// [TimeBonusLogic*] from the follower edition's band (the player's) when one of its timed
    /// bonuses starts or starts again. To: the running bonuses' panel (the bonus's icon). [string
    /// text] (or no text: hidden) to the shooter's battle information line.
    BattleInformation = 153,
    /// [NetEvent, the payload's values…, NetSender] from the offline events dispatcher. To: the
    /// offline master, the game rules, the bot dispatcher, the hit points container (each by NetEvent).
    NetMessageReceive = 154,
    /// Not sent.
    DestroyPlayerRequest = 155,
    /// [] from a buff interactor. To: weapon behaviours (the magazine sent again).
    ImpactApplied = 156,
    /// [SceneObject* unit] from a unit loader. To: the units container (ZindleChase, RequestPage Battle).
    UnitInstantiated = 157,
    /// [] from an inventory item when dropped. To: its pick-up (switched on again).
    ItemDropped = 158,
    /// [int direction]. To: the ships loader (the next ship on the base screen); not sent in this tree.
    NextUnit = 159,
    /// Not sent.
    FoundObject = 160,
    /// Not sent.
    ToMatchMaker = 161,
    /// [] from the offline connector once the local player joined. To: the bot dispatcher.
    JoinRoom = 162,
    /// [] from the profile (ProfileBase) once every collection is read; [Resources*, Departments*]
    /// from the common profile. To the UI service's subscribers: music, sounds, ads, remote
    /// settings, the rank system, the shops, the loading screens, the tutorial, track panels, the
    /// case generator, departments, the kids' game manager; each starts what needs the profile.
    ProfileLoaded = 163,
    /// [StaticType] from a service that goes. To: the profile (the file store going marks it changed).
    DestroyStatic = 164,
    /// [IDraggableObject* item] or [empty] from drag and drop controllers to the UI service. To: the
    /// drag panels (the item comes to the front, or the panel goes back).
    DragEvent = 165,
    /// [] from the privacy policy window to the UI service. To: the loading screens (go on).
    PrivatePolicyAgreed = 166,
    /// [int rating] from the rate-us window to the UI service.
    Rate = 167,
    /// Not sent.
    SetSound = 168,
    /// Not sent.
    SetMusic = 169,
    /// Not sent.
    LoginChange = 170,
    /// [RectTransform* tile] from a board ship when two merge, to the UI service; a tutorial step
    /// may wait for it.
    MergeUnit = 171,
    /// [] from a board ship sent sailing, to the UI service; a tutorial step may wait for it.
    PutUnitToWay = 172,
    /// [] from a board ship back from the track, to the UI service.
    ReturnUnit = 173,
    /// [] from a board box that opens, to the UI service; tutorial steps wait for it.
    OpenBox = 174,
    /// [] from the converter window to the UI service.
    Exchange = 175,
    /// [] from the shop window (the others tab) to its tabs.
    OthersClick = 176,
    /// [bool] from the top-down camera (zoom in or out); [float value] from a UI slider (its
    /// default message) to the UI service.
    ZoomPercent = 177,
    /// [] from a track's ship that earned, to the UI service.
    Earnings = 178,
    /// [] from the server data window. To: the rank system (the current rank forgotten).
    ServerClick = 179,
    /// [] from the server data window.
    LocalClick = 180,
    /// [] from a board box that lands, to the UI service.
    LandingBox = 181,
    /// [string caption, int seconds] from the flow's window parts. To: the warning panel.
    ShowWarning = 182,
    /// [Clamper* auto-shot time] from a weapon behaviour to the UI service. To: the shooter's scope
    /// panel (the timer while it runs).
    AutoShotTimer = 183,
    /// [int 0], then [float (i + 1) / n] and [float 1] from the profile while it loads, to the UI
    /// service. To: the loading screens' bars (the float).
    LoadingProgress = 184,
    /// [] from the kids' draggable items to the UI service; [DataObjectMabbex*, ReferenceType] from a
    /// follower shop row when its toggle goes on. To: the follower skins shop (the selection) and
    /// round manager (the skin on the base model).
    ItemClick = 185,
    /// [int kills] from the follower edition's recruiter: the player's kills so far. To: the
    /// follower round's kills panel.
    Kills = 186,
    /// [bool hidden]; not sent in this tree. To: the follower round's timer and kills panels
    /// (hidden for true, shown for false).
    HidePanels = 187,
    /// Not sent.
    InformerShow = 188,
    /// Not sent.
    OwnKilled = 189,
    /// []. To: the top-down camera; not sent in this tree.
    SwitchCamera = 190,
    /// Not sent.
    SetVibration = 191,
    /// [] from the offline connector when it makes the room.
    CreateRoom = 193,
    /// Not sent.
    SetBlood = 194,
    /// Not sent.
    RequestAchievment = 195,
    /// Not sent.
    RequestLogin = 196,
    /// [] from the tower edition's end-of-round window (share); no receiver in this tree (no
    /// leaderboard platform).
    RequestLeaderboard = 197,
    /// [DataUnitZindle* skin] from the tower edition's rental offers; for the round, which is not part
    /// of this tree.
    RentSkin = 198,
    /// [int 1, bool, bool] (the chest) or [bool, bool] (the daily bonus): one coin, sent once a frame
    /// by the tower edition's coins receiver. To: the coins receiver (one coin into "resources.gold")
    /// and a round that listens.
    AddMoney = 199,
    /// Not sent.
    TowerBuild = 200,
    /// [int amount] from the tower edition's chest window (8). To: achievements of a game services
    /// platform (none in this tree).
    AchieveIncrement = 201,
    /// [] from the tower edition's seven-day bonus once its day is paid. To: the tower edition's main
    /// menu (it answers a frame after its next show).
    UpdateDaily = 202,
    /// [AssetBundleType] from the asset bundles loader. To: scene-object loaders (a late bundle counts).
    BundleLoaded = 203,
    /// [LevelType] from a kids' level when won (and the level launcher) to the UI service. To: the
    /// kids' game manager, navigation, the victory panel, puzzle levels, the hint window (off).
    Victory = 901,
    /// [] from the kids' buttons. To: the kids' game manager (previous level).
    PreviousItem = 902,
    /// [] from the kids' buttons. To: the kids' game manager (the level again).
    ReplayLevel = 903,
    /// [] from the kids' buttons. To: the kids' game manager (next location).
    NextLocation = 904,
    /// [] from the kids' buttons. To: the kids' game manager (previous location).
    PreviousLocation = 905,
    /// [] from the kids' buttons. To: the kids' game manager (the next location's first level).
    NextLocationFirstLevel = 906)

} // namespace Qorv
