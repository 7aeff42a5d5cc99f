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
#include "action/units/Waypoint.h"
#include "action/units/WaysContainer.h"
#include "action/units/navigation/NavigationSystem.h"
#include "action/weapons/entities/EntitiesContainer.h"
#include "action/weapons/entities/ItemShopController.h"
#include "action/weapons/highlight/AlphaTweener.h"
#include "action/weapons/highlight/RaycastHighlighter.h"
#include "action/weapons/interactive/InteractiveBehavior.h"
#include "action/weapons/interactive/InteractiveContainer.h"
#include "action/weapons/interactive/InteractiveReactor.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "action/weapons/pickups/ObjectRotation.h"
#include "action/weapons/pickups/PickUpBonus.h"
#include "action/weapons/pickups/PickUpStorage.h"
#include "action/weapons/pickups/PickUpWeapon.h"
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
    ComponentRegistry::Register<NavigationSystemNavMesh>("NavigationSystemNavMesh");
    ComponentRegistry::Register<NavigationSystemAStar>("NavigationSystemAStar");
    ComponentRegistry::Register<DistanceCalculator>("DistanceCalculator");
    ComponentRegistry::Register<EntitiesContainer>("EntitiesContainer");
    ComponentRegistry::Register<ItemShopController>("ItemShopController");
    ComponentRegistry::Register<Inventory>("Inventory");
    ComponentRegistry::Register<InventoryItem>("InventoryItem");
    ComponentRegistry::Register<PickUpWeapon>("PickUpWeapon");
    ComponentRegistry::Register<PickUpBonus>("PickUpBonus");
    ComponentRegistry::Register<PickUpStorage>("PickUpStorage");
    ComponentRegistry::Register<ImpactFactory>("ImpactFactory");
    ComponentRegistry::Register<ObjectRotation>("ObjectRotation");
    ComponentRegistry::Register<INTERACTIVES::InteractiveBehavior>("InteractiveBehavior");
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactor>("InteractiveReactor");
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactorSetPage>("InteractiveReactorSetPage");
    ComponentRegistry::Register<INTERACTIVES::InteractiveReactorWeapon>("InteractiveReactorWeapon");
    ComponentRegistry::Register<INTERACTIVES::InteractiveContainer>("InteractiveContainer");
    ComponentRegistry::Register<HIGHLIGHTING::RaycastHighlighter>("RaycastHighlighter");
    ComponentRegistry::Register<HIGHLIGHTING::HoverHighlighter>("HoverHighlighter");
    ComponentRegistry::Register<AlphaTweener>("AlphaTweener");
}

} // namespace Qorv
