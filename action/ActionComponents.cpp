/*
 * Ties text names to C++ types for the units, cameras, models, weapons, interactives and match
 * services, so that a component can be asked for by name. The work is one straight run of calls
 * with no branches and no state of its own; the results live in two engine registries, one for
 * components and one for state machine behaviours. Each name is a literal written beside its type,
 * so the text and the class name may differ. Each type is passed as a template argument, which is
 * why the header declaring it has to be included above.
 */
#include "action/ActionComponents.h"

#include "action/match/DistanceCalculator.h"
#include "action/units/ActionLayers.h"
#include "action/units/CursorController.h"
#include "action/units/InputController.h"
#include "action/units/InputMono.h"
#include "action/units/Login.h"
#include "action/units/NetObjectsDisabler.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/Spawn.h"
#include "action/units/Way.h"
#include "action/units/controllers/CapsuleController.h"
#include "action/units/controllers/CharacterInput.h"
#include "action/units/controllers/FPController.h"
#include "action/units/controllers/PController.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/ShipController.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/controllers/TopDownCar.h"
#include "action/units/controllers/TopDownPController.h"
#include "action/units/Waypoint.h"
#include "action/units/WaysContainer.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/units/navigation/NavigationSystemAStar.h"
#include "action/units/bots/AIDispacther.h"
#include "action/units/bots/AIDispatcherBase.h"
#include "action/units/bots/AIAutoSpawner.h"
#include "action/units/bots/AISettings.h"
#include "action/units/bots/ActionsFactory.h"

#include "action/units/cameras/CameraInBase.h"
#include "action/units/cameras/CameraSwitcher.h"
#include "action/units/cameras/DiffuseChanger.h"
#include "action/units/cameras/FPCamera.h"
#include "action/units/cameras/FirstPersonCamera.h"
#include "action/units/cameras/FixedCamera.h"
#include "action/units/cameras/SimpleCamera.h"
#include "action/units/cameras/ThirdPersonCamera.h"
#include "action/units/cameras/TopDownCamera.h"
#include "action/units/cameras/Transparenter.h"

#include "action/units/animator/AnimatorDirectInputHandler.h"
#include "action/units/animator/AnimatorEventsHandler.h"
#include "action/units/animator/AnimatorHandler.h"
#include "action/units/animator/AnimatorHands.h"
#include "action/units/animator/AnimatorSwitcher.h"
#include "action/units/animator/AnimatorSystem.h"
#include "action/units/animator/AnimatorSystemSimple.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/animator/HandsAnimator.h"
#include "action/units/animator/HandsAnimatorEvents.h"
#include "action/units/animator/HandsController.h"
#include "action/units/animator/net/AnimatorHandler.h"
#include "action/units/customization/Customization.h"
#include "action/units/customization/CustomizationToon.h"
#include "action/units/customization/ItemCustomizationSlot.h"
#include "action/units/models/IKController.h"
#include "action/units/models/ItemModelSwitcher.h"
#include "action/units/models/ItemPoint.h"
#include "action/units/models/MaterialsContainer.h"
#include "action/units/models/Model.h"
#include "action/units/models/ModelUnit.h"
#include "action/units/models/ModelItem.h"
#include "action/units/models/ModelPoint.h"
#include "action/units/models/ModelSwitcher.h"
#include "action/units/models/ModelWeapon.h"

#include "action/weapons/aiming/AimingSystemAuto.h"
#include "action/weapons/aiming/AimingSystemManual.h"
#include "action/weapons/aiming/AimingTarget.h"
#include "action/weapons/aiming/AimingTargetsContainer.h"
#include "action/weapons/carrier/WeaponModelSwitcher.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/carrier/PanelWeapons.h"
#include "action/weapons/carrier/WeaponPoint.h"
#include "action/weapons/carrier/WeaponSync.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "action/weapons/stack/StackController.h"

#include "action/weapons/entities/EntitiesContainer.h"
#include "action/weapons/entities/ItemShopController.h"
#include "action/weapons/highlight/AlphaTweener.h"
#include "action/weapons/highlight/RaycastHighlighter.h"
#include "action/weapons/highlight/HoverHighlighter.h"
#include "action/weapons/interactive/InteractiveBehavior.h"
#include "action/weapons/interactive/InteractiveContainer.h"
#include "action/weapons/interactive/InteractiveReactor.h"
#include "action/weapons/interactive/InteractiveReactorSetPage.h"
#include "action/weapons/interactive/InteractiveReactorWeapon.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "action/weapons/pickups/ObjectRotation.h"
#include "action/weapons/pickups/PickUpBonus.h"
#include "action/weapons/pickups/PickUpStorage.h"
#include "action/weapons/pickups/PickUpWeapon.h"

#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "action/weapons/damage/ColliderInfoContainer.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/HitPointsSystemHandler.h"
#include "action/weapons/damage/HitPointsContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/destruction/CrashableContainer.h"
#include "action/weapons/destruction/CrashableContainerSingle.h"
#include "action/weapons/destruction/FracturedContainer.h"
#include "action/weapons/destruction/CrashableObject.h"
#include "action/weapons/destruction/DamageableObject.h"
#include "action/weapons/destruction/Detonator.h"
#include "action/weapons/destruction/PhysicsLayerDestroyer.h"
#include "action/weapons/destruction/ExplosionSystem.h"
#include "action/weapons/marks/Blood.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "action/weapons/shells/Beam.h"
#include "action/weapons/shells/ShellBehavior.h"
#include "action/weapons/shells/Shells.h"
#include "action/match/Statistics.h"
#include "action/match/room/OfflineConnector.h"
#include "action/match/BattleRankSystem.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/match/spawns/TeamController.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflinePlayerData.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/room/OfflineTeamManager.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/BotBrainHolder.h"
#include "action/units/loading/ShipsLoader.h"
#include "action/units/loading/UnitInitializer.h"
#include "action/units/loading/UnitRespawner.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/loading/UnitsLoader.h"
#include "engine/ComponentRegistry.h"
#include "action/weapons/interactive/hud/InteractiveButtonContext.h"
#include "action/weapons/interactive/hud/InteractiveItemController.h"
#include "action/weapons/interactive/hud/InteractiveItemDetector.h"
#include "action/weapons/interactive/hud/InteractiveTimer.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"

namespace Qorv {

// Adding a component takes two edits: its header among the includes, and one Register line whose
// string is not yet used in this function. A class can be renamed freely while its string stays
// the same. Changing the string is the risky edit, because data that still uses the old text loses
// its type and the compiler cannot notice.
void RegisterActionComponents() {
    using Engine::ComponentRegistry;
    // The one call here other than Register. It comes before the first registration, so whatever
    // it sets up is already in place for everything below; put new registrations after it.
    NameActionLayers();
    // Way, Waypoint and WaysContainer are three separate entries, although the first name begins
    // the other two.
    ComponentRegistry::Register<Waypoint>("Waypoint");
    ComponentRegistry::Register<Way>("Way");
    ComponentRegistry::Register<WaysContainer>("WaysContainer");
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<CursorController>("CursorController");
    ComponentRegistry::Register<InputMono>("InputMono");
    // SimpleNetPlayer and SingleNetPlayer differ by two letters. A type paired with the other's
    // string would still compile and give data the wrong class, so check both halves of the line
    // when editing.
    ComponentRegistry::Register<SimpleNetPlayer>("SimpleNetPlayer");
    ComponentRegistry::Register<SingleNetPlayer>("SingleNetPlayer");
    ComponentRegistry::Register<NetObjectsDisabler>("NetObjectsDisabler");
    ComponentRegistry::Register<Spawn>("Spawn");
    ComponentRegistry::Register<Login>("Login");
    ComponentRegistry::Register<SettingsContainer>("SettingsContainer");
    // PController is also the ending of FPController and TopDownPController. A search and replace
    // on the short name would change all three entries, strings included, so edit these names one
    // at a time.
    ComponentRegistry::Register<PController>("PController");
    ComponentRegistry::Register<FPController>("FPController");
    ComponentRegistry::Register<TopDownPController>("TopDownPController");
    ComponentRegistry::Register<TopDownCar>("TopDownCar");
    ComponentRegistry::Register<CapsuleController>("CapsuleController");
    ComponentRegistry::Register<CharacterInput>("CharacterInput");
    ComponentRegistry::Register<SimpleController>("SimpleController");
    ComponentRegistry::Register<ShipController>("ShipController");
    // Both navigation systems are registered with no condition around them. This function makes no
    // choice between the two; that is left to whichever name is asked for.
    ComponentRegistry::Register<NavigationSystemNavMesh>("NavigationSystemNavMesh");
    ComponentRegistry::Register<NavigationSystemAStar>("NavigationSystemAStar");
    // The one entry in this block whose header lives under action/match. It measures the movement
    // of the object it sits on and, when it starts, looks up the statistics service to report to,
    // which is registered further down.
    ComponentRegistry::Register<DistanceCalculator>("DistanceCalculator");
    // These types come from the nested BOTS namespace, but their strings carry no prefix, so the
    // name to use is plain ActionsFactory. A class with the same short name in another namespace
    // would need a different string.
    ComponentRegistry::Register<BOTS::ActionsFactory>("ActionsFactory");
    ComponentRegistry::Register<BOTS::AISettings>("AISettings");
    // The spelling AIDispacther is the same in the header, the class and the string, and it is the
    // text that data has to use. It does not match the spelling of AIDispatcherBase on the next
    // line, so do not derive one name from the other.
    ComponentRegistry::Register<BOTS::AIDispacther>("AIDispacther");
    ComponentRegistry::Register<BOTS::AIDispatcherBase>("AIDispatcherBase");
    ComponentRegistry::Register<BOTS::AIAutoSpawner>("AIAutoSpawner");

    ComponentRegistry::Register<TopDownCamera>("TopDownCamera");
    // FPCamera and FirstPersonCamera are two classes with two headers, not two names for one
    // class. Removing either line would leave data that names it without a type.
    ComponentRegistry::Register<FPCamera>("FPCamera");
    ComponentRegistry::Register<FirstPersonCamera>("FirstPersonCamera");
    ComponentRegistry::Register<ThirdPersonCamera>("ThirdPersonCamera");
    ComponentRegistry::Register<CameraSwitcher>("CameraSwitcher");
    ComponentRegistry::Register<SimpleCamera>("SimpleCamera");
    ComponentRegistry::Register<CameraInBase>("CameraInBase");
    ComponentRegistry::Register<FixedCamera>("FixedCamera");
    // Neither this name nor DiffuseChanger mentions a camera, but both headers live in the cameras
    // folder, so they are listed with that group.
    ComponentRegistry::Register<Transparenter>("Transparenter");
    ComponentRegistry::Register<DiffuseChanger>("DiffuseChanger");

    // Models, animators, animation handlers and first-person hands.
    ComponentRegistry::Register<Model>("Model");
    ComponentRegistry::Register<ModelUnit>("ModelUnit");
    ComponentRegistry::Register<ModelWeapon>("ModelWeapon");
    ComponentRegistry::Register<ModelItem>("ModelItem");
    ComponentRegistry::Register<ItemModelSwitcher>("ItemModelSwitcher");
    ComponentRegistry::Register<ItemPoint>("ItemPoint");
    ComponentRegistry::Register<MaterialsContainer>("MaterialsContainer");
    ComponentRegistry::Register<ModelSwitcher>("ModelSwitcher");
    // The header sits with the weapon carrier code, while the line stands beside the other model
    // switchers. The grouping is for the reader only; an entry is identified by its string, not by
    // its place.
    ComponentRegistry::Register<WeaponModelSwitcher>("WeaponModelSwitcher");
    ComponentRegistry::Register<ModelPoint>("ModelPoint");
    ComponentRegistry::Register<IKController>("IKController");
    // The name ends in Base, yet it gets an entry of its own like the two animator systems below,
    // so it can be asked for directly.
    ComponentRegistry::Register<AnimatorSystemBase>("AnimatorSystemBase");
    ComponentRegistry::Register<AnimatorSystem>("AnimatorSystem");
    ComponentRegistry::Register<AnimatorSystemSimple>("AnimatorSystemSimple");
    ComponentRegistry::Register<AnimatorSwitcher>("AnimatorSwitcher");
    ComponentRegistry::Register<AnimatorHandler>("AnimatorHandler");
    ComponentRegistry::Register<AnimatorDirectInputHandler>("AnimatorDirectInputHandler");
    // Two classes are called AnimatorHandler, the one registered above and this one in the nested
    // NET namespace. The "NET." prefix in the string keeps them apart; without it both lines would
    // claim the same name.
    ComponentRegistry::Register<NET::AnimatorHandler>("NET.AnimatorHandler");
    // The one type that goes to the state machine behaviour registry instead of the component
    // registry, so this line does not make it available as a component. The using declaration
    // above covers ComponentRegistry only, which is why Engine:: is written out here.
    Engine::StateMachineBehaviourRegistry::Register<AnimatorEventsHandler>("AnimatorEventsHandler");
    ComponentRegistry::Register<HandsAnimator>("HandsAnimator");
    ComponentRegistry::Register<HandsAnimatorEvents>("HandsAnimatorEvents");
    ComponentRegistry::Register<HandsController>("HandsController");
    // AnimatorHands, HandsAnimator and, further down, HandsAnimation are three different classes.
    // This one needs the ANIMATOR qualifier and the other two do not, but the qualifier is left
    // out of the string as usual.
    ComponentRegistry::Register<ANIMATOR::AnimatorHands>("AnimatorHands");
    // The longer name comes before the shorter one here. Nothing in this function reads back an
    // earlier registration, so each line stands by itself.
    ComponentRegistry::Register<CustomizationToon>("CustomizationToon");
    ComponentRegistry::Register<Customization>("Customization");
    ComponentRegistry::Register<ItemCustomizationSlot>("ItemCustomizationSlot");

    ComponentRegistry::Register<WeaponStorage>("WeaponStorage");
    ComponentRegistry::Register<WeaponsLoader>("WeaponsLoader");
    ComponentRegistry::Register<WeaponSwitcher>("WeaponSwitcher");
    // Listed among the weapons rather than with the hands types above because its header belongs
    // to the weapon carrier folder.
    ComponentRegistry::Register<HandsAnimation>("HandsAnimation");
    ComponentRegistry::Register<WeaponPoint>("WeaponPoint");
    ComponentRegistry::Register<WeaponSync>("WeaponSync");
    ComponentRegistry::Register<PanelWeapons>("PanelWeapons");
    ComponentRegistry::Register<AimingSystemAuto>("AimingSystemAuto");
    ComponentRegistry::Register<AimingSystemManual>("AimingSystemManual");
    ComponentRegistry::Register<AimingTarget>("AimingTarget");
    ComponentRegistry::Register<AimingTargetsContainer>("AimingTargetsContainer");
    ComponentRegistry::Register<StackController>("StackController");

    ComponentRegistry::Register<EntitiesContainer>("EntitiesContainer");
    ComponentRegistry::Register<ItemShopController>("ItemShopController");
    ComponentRegistry::Register<Inventory>("Inventory");
    ComponentRegistry::Register<InventoryItem>("InventoryItem");
    // PickUp has a capital U in this string and in the next two. "PickupWeapon" would be a
    // different text, so new names of this family should follow the same pattern.
    ComponentRegistry::Register<PickUpWeapon>("PickUpWeapon");
    ComponentRegistry::Register<PickUpBonus>("PickUpBonus");
    ComponentRegistry::Register<PickUpStorage>("PickUpStorage");
    // ImpactFactory and ObjectRotation stand here because their headers share the pickups folder,
    // though neither name says so.
    ComponentRegistry::Register<ImpactFactory>("ImpactFactory");
    ComponentRegistry::Register<ObjectRotation>("ObjectRotation");
    ComponentRegistry::Register<INTERACTIVES::InteractiveBehavior>("InteractiveBehavior");
    // InteractiveReactor and the two longer names that begin with it are separate entries. Data
    // has to give the full name of the reactor it wants; no line here links a longer name back to
    // the shorter one.
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactor>("InteractiveReactor");
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactorSetPage>("InteractiveReactorSetPage");
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactorWeapon>("InteractiveReactorWeapon");
    ComponentRegistry::Register<INTERACTIVES::InteractiveContainer>("InteractiveContainer");
    ComponentRegistry::Register<HIGHLIGHTING::RaycastHighlighter>("RaycastHighlighter");
    ComponentRegistry::Register<HIGHLIGHTING::HoverHighlighter>("HoverHighlighter");
    // No HIGHLIGHTING qualifier is needed, although the header sits in the same folder as the two
    // highlighters above. The folder does not tell the namespace, so look in the header before
    // adding a neighbour.
    ComponentRegistry::Register<AlphaTweener>("AlphaTweener");

    // Weapons, damage and destruction.
    ComponentRegistry::Register<WeaponBehavior>("WeaponBehavior");
    ComponentRegistry::Register<WeaponInitializer>("WeaponInitializer");
    ComponentRegistry::Register<Shells>("Shells");
    // Behavior is written without a "u" in this string, in WeaponBehavior and in
    // InteractiveBehavior, while the folder of the weapon headers is spelled "behaviour". The
    // strings follow the class names, not the folder.
    ComponentRegistry::Register<ShellBehavior>("ShellBehavior");
    ComponentRegistry::Register<HitPointsSystem>("HitPointsSystem");
    ComponentRegistry::Register<HitPointsContainer>("HitPointsContainer");
    ComponentRegistry::Register<HitPointsSystemHandler>("HitPointsSystemHandler");
    // CollidersContainer has a plural in its name and ColliderInfoContainer does not, and both
    // exist. Copy these names exactly, since they are easy to mix up.
    ComponentRegistry::Register<CollidersContainer>("CollidersContainer");
    ComponentRegistry::Register<ColliderInfo>("ColliderInfo");
    ComponentRegistry::Register<ColliderInfoContainer>("ColliderInfoContainer");
    ComponentRegistry::Register<ExplosionSystem>("ExplosionSystem");
    ComponentRegistry::Register<CrashableObject>("CrashableObject");
    ComponentRegistry::Register<CrashableContainer>("CrashableContainer");
    ComponentRegistry::Register<CrashableContainerSingle>("CrashableContainerSingle");
    ComponentRegistry::Register<FracturedContainer>("FracturedContainer");
    // The one type here from the EFFECTS namespace; its header is with the destruction code, hence
    // its place in this group.
    ComponentRegistry::Register<EFFECTS::Detonator>("Detonator");
    ComponentRegistry::Register<DamageableObject>("DamageableObject");
    ComponentRegistry::Register<PhysicsLayerDestroyer>("PhysicsLayerDestroyer");
    ComponentRegistry::Register<BuffInteractor>("BuffInteractor");
    ComponentRegistry::Register<Blood>("Blood");
    ComponentRegistry::Register<Beam>("Beam");
    // From here down to the HUD entries come the unit loading types, the match services and the
    // offline room types.
    ComponentRegistry::Register<UnitsLoader>("UnitsLoader");
    ComponentRegistry::Register<ShipsLoader>("ShipsLoader");
    ComponentRegistry::Register<UnitsContainer>("UnitsContainer");
    ComponentRegistry::Register<UnitInitializer>("UnitInitializer");
    ComponentRegistry::Register<UnitRespawner>("UnitRespawner");
    ComponentRegistry::Register<BotBrainHolder>("BotBrainHolder");
    // This string is separate from StaticType::Statistics, the value by which other code finds the
    // running service. Changing one does not change the other.
    ComponentRegistry::Register<Statistics>("Statistics");
    // The ladder it climbs comes from its "levels" field. With that list left empty the service
    // still starts, but it counts no frags and sends no events.
    ComponentRegistry::Register<BattleRankSystem>("BattleRankSystem");
    ComponentRegistry::Register<GameRules>("GameRules");
    ComponentRegistry::Register<RespawnController>("RespawnController");
    ComponentRegistry::Register<TeamController>("TeamController");
    // The six Offline types are registered unconditionally; this function does not ask whether the
    // coming match is played over a network.
    ComponentRegistry::Register<OfflineConnector>("OfflineConnector");
    ComponentRegistry::Register<OfflineEventsDispatcher>("OfflineEventsDispatcher");
    ComponentRegistry::Register<OfflineMaster>("OfflineMaster");
    ComponentRegistry::Register<OfflinePlayerData>("OfflinePlayerData");
    ComponentRegistry::Register<OfflineSync>("OfflineSync");
    ComponentRegistry::Register<OfflineTeamManager>("OfflineTeamManager");
    // The interactives' HUD: the use button, the dropped items' finder, the grenade and turret
    // counters and their countdowns.
    ComponentRegistry::Register<UI::InteractiveButtonContext>("InteractiveButtonContext");
    // The one INTERACTIVES type among the UI types of this group, so the qualifier has to differ
    // from its neighbours'.
    ComponentRegistry::Register<INTERACTIVES::InteractiveItemDetector>("InteractiveItemDetector");
    ComponentRegistry::Register<UI::InteractiveItemController>("InteractiveItemController");
    ComponentRegistry::Register<UI::InteractiveTimer>("InteractiveTimer");
}

} // namespace Qorv
