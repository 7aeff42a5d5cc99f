/*
 * Ties the core component classes to the text names the component registry knows them by. Each
 * name is a separate string, so renaming a class leaves its registered name unchanged until the
 * string is edited too.
 */
#include "core/CoreComponents.h"

#include "core/ActivateRandomObject.h"
#include "core/DestroyByTimer.h"
#include "core/DontDestroyScript.h"
#include "core/EventsQueue.h"
#include "core/Files.h"
#include "core/JsonParcer.h"
#include "core/Routines.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterCoreComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<DestroyByTimer>("DestroyByTimer");
    ComponentRegistry::Register<ActivateRandomObject>("ActivateRandomObject");
    ComponentRegistry::Register<DontDestroyScript>("DontDestroyScript");
    ComponentRegistry::Register<EventsQueue>("EventsQueue");
    ComponentRegistry::Register<Routines>("Routines");
    ComponentRegistry::Register<Files>("Files");
    ComponentRegistry::Register<JsonParcer>("JsonParcer");
}

} // namespace Qorv
