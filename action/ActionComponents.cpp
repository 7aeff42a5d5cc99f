#include "action/ActionComponents.h"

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
}

} // namespace Qorv
