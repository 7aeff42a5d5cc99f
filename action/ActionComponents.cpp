#include "action/ActionComponents.h"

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
#include "action/units/Waypoint.h"
#include "action/units/WaysContainer.h"
#include "action/weapons/aiming/AimingSystemAuto.h"
#include "action/weapons/aiming/AimingSystemManual.h"
#include "action/weapons/aiming/AimingTarget.h"
#include "action/weapons/aiming/AimingTargetsContainer.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "action/weapons/stack/StackController.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterActionComponents() {
    using Engine::ComponentRegistry;
    NameActionLayers();
    ComponentRegistry::Register<Waypoint>("Waypoint");
    ComponentRegistry::Register<Way>("Way");
    ComponentRegistry::Register<WaysContainer>("WaysContainer");
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<CursorController>("CursorController");
    ComponentRegistry::Register<InputMono>("InputMono");
    ComponentRegistry::Register<SimpleNetPlayer>("SimpleNetPlayer");
    ComponentRegistry::Register<SingleNetPlayer>("SingleNetPlayer");
    ComponentRegistry::Register<NetObjectsDisabler>("NetObjectsDisabler");
    ComponentRegistry::Register<Spawn>("Spawn");
    ComponentRegistry::Register<Login>("Login");
    ComponentRegistry::Register<WeaponStorage>("WeaponStorage");
    ComponentRegistry::Register<WeaponsLoader>("WeaponsLoader");
    ComponentRegistry::Register<WeaponSwitcher>("WeaponSwitcher");
    ComponentRegistry::Register<HandsAnimation>("HandsAnimation");
    ComponentRegistry::Register<AimingSystemAuto>("AimingSystemAuto");
    ComponentRegistry::Register<AimingSystemManual>("AimingSystemManual");
    ComponentRegistry::Register<AimingTarget>("AimingTarget");
    ComponentRegistry::Register<AimingTargetsContainer>("AimingTargetsContainer");
    ComponentRegistry::Register<StackController>("StackController");
}

} // namespace Qorv
