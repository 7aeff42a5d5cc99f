/*
 * Ties seven core classes to the text keys under which the component registry files them, in one
 * function that startup code can call.
 */
#include "core/components/CoreComponents.h"

#include "core/components/ActivateRandomObject.h"
#include "core/components/DestroyByTimer.h"
#include "core/components/DontDestroyScript.h"
#include "core/bus/EventsQueue.h"
#include "core/files/Files.h"
#include "core/files/JsonParcer.h"
#include "core/routines/Routines.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterCoreComponents() {
    using Engine::ComponentRegistry;
    // The string, not the class name, is what data files refer to, so renaming a class must leave
    // its key unchanged.
    ComponentRegistry::Register<DestroyByTimer>("DestroyByTimer");
    ComponentRegistry::Register<ActivateRandomObject>("ActivateRandomObject");
    ComponentRegistry::Register<DontDestroyScript>("DontDestroyScript");
    ComponentRegistry::Register<EventsQueue>("EventsQueue");
    ComponentRegistry::Register<Routines>("Routines");
    ComponentRegistry::Register<Files>("Files");
    ComponentRegistry::Register<JsonParcer>("JsonParcer");
}

} // namespace Qorv
