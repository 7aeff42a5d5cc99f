#include "action/ActionComponents.h"

#include "action/units/CursorController.h"
#include "action/units/InputController.h"
#include "action/units/InputMono.h"
#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "action/units/WaysContainer.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterActionComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Waypoint>("Waypoint");
    ComponentRegistry::Register<Way>("Way");
    ComponentRegistry::Register<WaysContainer>("WaysContainer");
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<CursorController>("CursorController");
    ComponentRegistry::Register<InputMono>("InputMono");
}

} // namespace Qorv
