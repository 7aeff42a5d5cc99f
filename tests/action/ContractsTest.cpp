// The contracts of the action core, checked when this file compiles: each extends what its
// callers rely on it to be (a sender, a subscriber, a service, another contract).

#include "action/match/contracts/StatisticParameter.h"
#include "action/units/contracts/AIStatus.h"
#include "action/units/contracts/AnimationState.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/AnimatorLogicType.h"
#include "action/units/contracts/CameraMode.h"
#include "action/units/contracts/ControlType.h"
#include "action/units/contracts/ControllerType.h"
#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/IAnimatorLogic.h"
#include "action/units/contracts/IAnimatorProcessor.h"
#include "action/units/contracts/IAnimatorSender.h"
#include "action/units/contracts/IAnimatorSubscriber.h"
#include "action/units/contracts/ICamera.h"
#include "action/units/contracts/ICameraEffecter.h"
#include "action/units/contracts/ICameraSwitcher.h"
#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/ICustomizationItem.h"
#include "action/units/contracts/ICustomizationSlot.h"
#include "action/units/contracts/IIKController.h"
#include "action/units/contracts/IIKElement.h"
#include "action/units/contracts/IItemCustomizationSlot.h"
#include "action/units/contracts/IKType.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/IModel.h"
#include "action/units/contracts/IModule.h"
#include "action/units/contracts/IModulesController.h"
#include "action/units/contracts/INavigation.h"
#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/IRespawner.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/contracts/ITeamManager.h"
#include "action/units/contracts/IUnitController.h"
#include "action/units/contracts/IUnitsContainer.h"
#include "action/units/contracts/IUnitsLoader.h"
#include "action/units/contracts/IWeaponModel.h"
#include "action/units/contracts/JumpState.h"
#include "action/units/contracts/ModelPointType.h"
#include "action/units/contracts/ModelType.h"
#include "action/units/contracts/ModuleSlot.h"
#include "action/units/contracts/NetEvent.h"
#include "action/units/contracts/SpeedState.h"
#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/contracts/ColliderType.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/contracts/IAimer.h"
#include "action/weapons/contracts/IAimingSystem.h"
#include "action/weapons/contracts/IAimingTarget.h"
#include "action/weapons/contracts/IAlphaTweener.h"
#include "action/weapons/contracts/IBuffInteractor.h"
#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/IColliderInfoContainer.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "action/weapons/contracts/ICrashable.h"
#include "action/weapons/contracts/ICrashableContainer.h"
#include "action/weapons/contracts/IDamageHandler.h"
#include "action/weapons/contracts/IDamageInfo.h"
#include "action/weapons/contracts/IDamageableObject.h"
#include "action/weapons/contracts/IDestructible.h"
#include "action/weapons/contracts/IExploder.h"
#include "action/weapons/contracts/IExplosionSystem.h"
#include "action/weapons/contracts/IFractured.h"
#include "action/weapons/contracts/IFracturedContainer.h"
#include "action/weapons/contracts/IHPSystemProcessor.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "action/weapons/contracts/IHighlightableObject.h"
#include "action/weapons/contracts/IHitPointsContainer.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "action/weapons/contracts/IHitPointsSystemHandler.h"
#include "action/weapons/contracts/IImpact.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IInteractiveContainer.h"
#include "action/weapons/contracts/IInteractiveReactor.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/contracts/IInventorySlot.h"
#include "action/weapons/contracts/IItemEntity.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "action/weapons/contracts/IPickUpSender.h"
#include "action/weapons/contracts/IPickUpSettings.h"
#include "action/weapons/contracts/IPickUpStorage.h"
#include "action/weapons/contracts/IPickUpSubscriber.h"
#include "action/weapons/contracts/IPlayerData.h"
#include "action/weapons/contracts/IShatter.h"
#include "action/weapons/contracts/ITeam.h"
#include "action/weapons/contracts/IWeapon.h"
#include "action/weapons/contracts/IWeaponAction.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponStorage.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "action/weapons/contracts/IWeaponSync.h"
#include "action/weapons/contracts/IWeaponsLoader.h"
#include "action/weapons/contracts/ImpactType.h"
#include "action/weapons/contracts/ShellType.h"
#include "action/weapons/contracts/ValutaName.h"
#include "action/weapons/contracts/WeaponType.h"

#include <type_traits>

namespace {

using namespace Qorv;

// Folds is_base_of over the list with &&, so one missing base makes the whole value false:
// Extends<IUnitController, ISender, ISubscriber> needs both. Indirect bases count as well as
// direct ones, and so do private or ambiguous ones, so a pass proves inheritance but not that a
// pointer converts. An empty list gives true. Derived must be a complete type, so a forward
// declaration cannot replace its header.
template <class Derived, class... Bases>
constexpr bool Extends = (std::is_base_of_v<Bases, Derived> && ...);

// What the callers rely on each contract to be.
static_assert(Extends<IUnitController, ISender, ISubscriber>);
// The only check here that forbids a base: IAI has to send, and the build stops if it ever becomes
// a subscriber, even through another interface it inherits.
static_assert(Extends<IAI, ISender> && !Extends<IAI, ISubscriber>);
// Sending is all that is demanded of these two; unlike for IAI, gaining ISubscriber later would
// still pass.
static_assert(Extends<INetPlayer, ISender> && Extends<ISync, ISender>);
// IStatic is also the base of INotifications, which callers fetch from the registry by StaticType;
// these four contracts have to keep that same base.
static_assert(Extends<IMaster, IStatic> && Extends<IConnector, IStatic> && Extends<INetEventsDispatcher, IStatic> &&
              Extends<ITeamManager, IStatic>);
// The two camera contracts differ in role: the switcher must be a service, while the effecter must
// be able to receive messages.
static_assert(Extends<ICameraSwitcher, IStatic> && Extends<ICameraEffecter, ISubscriber>);
// A weapon model has to remain a kind of IModel; the IK controller is only required to listen.
static_assert(Extends<IWeaponModel, IModel> && Extends<IIKController, ISubscriber>);
// Both bases go through one Extends, so a failure does not tell which is missing; splitting the
// list in two shows it.
static_assert(Extends<IAnimatorHandler, ISender, ISubscriber>);
// The && joins three independent checks, so a failure here can come from any of the three
// contracts.
static_assert(Extends<INavigation, IStatic> && Extends<IUnitsLoader, IStatic> && Extends<IUnitsContainer, IStatic>);
// Besides messaging in both directions, a weapon behaviour has to carry ITeam itself, so its team
// is reachable without a second interface.
static_assert(Extends<IWeaponBehaviour, ISender, ISubscriber, ITeam>);
// Asks for the same three bases as IWeaponBehaviour plus ICollider; dropping any of the four
// breaks the build.
static_assert(Extends<IHitPointsSystem, ISender, ISubscriber, ICollider, ITeam>);
// IStatic may be inherited directly or through ICollidersContainer; the check accepts either, so
// moving it between the two keeps this line passing.
static_assert(Extends<IColliderInfoContainer, ICollidersContainer, IStatic>);
// ISender is named beside IPickUpSender so that the item stays a general sender even if
// IPickUpSender should not supply that base.
static_assert(Extends<IInventoryItem, IPickUpSender, ISender> && Extends<IPickUpSubscriber, ISubscriber>);
// A pick-up item must both send and receive, whereas a buff interactor is only held to sending.
static_assert(Extends<IPickUpItem, ISender, ISubscriber> && Extends<IBuffInteractor, ISender>);
// Three contracts that have to accept messages; nothing is asserted about them sending or being
// services.
static_assert(Extends<IWeaponSwitcher, ISubscriber> && Extends<IWeaponSync, ISubscriber> && Extends<IInventory, ISubscriber>);
// Six contracts that must stay services, the containers among them; removing IStatic from one
// fails the build here.
static_assert(Extends<IAimer, IStatic> && Extends<ICrashableContainer, IStatic> && Extends<IFracturedContainer, IStatic> &&
              Extends<IHitPointsContainer, IStatic> && Extends<IInteractiveContainer, IStatic> && Extends<IExploder, IStatic>);
// The interactive pair is checked from opposite ends: the behaviour must send and the reactor must
// subscribe. The crashable and the damage handler are held to sending only.
static_assert(Extends<IInteractiveBehaviour, ISender> && Extends<IInteractiveReactor, ISubscriber> &&
              Extends<ICrashable, ISender> && Extends<IDamageHandler, ISender>);

// The first four must be services. IAimingSystem is checked for messaging in both directions
// instead, and not for IStatic, unlike IAimer above.
static_assert(Extends<IPickUpStorage, IStatic> && Extends<IWeaponStorage, IStatic> && Extends<IWeaponsLoader, IStatic> &&
              Extends<IExplosionSystem, IStatic> && Extends<IAimingSystem, ISender, ISubscriber>);
// IPrefabEntity has no include of its own in this file, so it has to arrive through one of the
// contract headers; trimming their includes can break this line even with the inheritance
// unchanged.
static_assert(Extends<IItemEntity, IPrefabEntity> && Extends<IDamageableObject, ISubscriber> &&
              Extends<IHitPointsSystemHandler, ISubscriber>);

// A network event is one byte on the wire.
static_assert(sizeof(NetEvent) == 1);

} // namespace
