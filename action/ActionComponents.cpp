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
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/DamageInfo.h"
#include "action/weapons/damage/HitPointsContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/destruction/CrashableContainer.h"
#include "action/weapons/destruction/CrashableObject.h"
#include "action/weapons/destruction/DestructionParts.h"
#include "action/weapons/destruction/ExplosionSystem.h"
#include "action/weapons/marks/Blood.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "action/weapons/shells/Beam.h"
#include "action/weapons/shells/ShellBehavior.h"
#include "action/weapons/shells/Shells.h"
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
    // Weapons, damage and destruction.
    ComponentRegistry::Register<WeaponBehavior>("WeaponBehavior");
    ComponentRegistry::Register<WeaponInitializer>("WeaponInitializer");
    ComponentRegistry::Register<Shells>("Shells");
    ComponentRegistry::Register<ShellBehavior>("ShellBehavior");
    ComponentRegistry::Register<HitPointsSystem>("HitPointsSystem");
    ComponentRegistry::Register<HitPointsContainer>("HitPointsContainer");
    ComponentRegistry::Register<HitPointsSystemHandler>("HitPointsSystemHandler");
    ComponentRegistry::Register<CollidersContainer>("CollidersContainer");
    ComponentRegistry::Register<ExplosionSystem>("ExplosionSystem");
    ComponentRegistry::Register<CrashableObject>("CrashableObject");
    ComponentRegistry::Register<CrashableContainer>("CrashableContainer");
    ComponentRegistry::Register<CrashableContainerSingle>("CrashableContainerSingle");
    ComponentRegistry::Register<FracturedContainer>("FracturedContainer");
    ComponentRegistry::Register<EFFECTS::Detonator>("Detonator");
    ComponentRegistry::Register<DamageableObject>("DamageableObject");
    ComponentRegistry::Register<PhysicsLayerDestroyer>("PhysicsLayerDestroyer");
    ComponentRegistry::Register<BuffInteractor>("BuffInteractor");
    ComponentRegistry::Register<Blood>("Blood");
    ComponentRegistry::Register<Beam>("Beam");
}

} // namespace Qorv
