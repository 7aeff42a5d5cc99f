/*
 * Enters the tank edition's profile, data container and loading window in the component registry.
 */
#include "editions/minor/grottle/GrottleComponents.h"

#include "editions/minor/grottle/ProfileGrottles.h"
#include "editions/minor/grottle/ReferencesContainerGrottles.h"
#include "editions/minor/grottle/WindowLoadingScreen.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::GROTTLES {

void RegisterGrottleComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileGrottles>("ProfileGrottles");
    ComponentRegistry::Register<ReferencesContainerGrottles>("ReferencesContainerGrottles");
    // The prefix keeps this name apart from the rifle-duel edition's loading window, whose class
    // has the same short name.
    ComponentRegistry::Register<WindowLoadingScreen>("GROTTLES.WindowLoadingScreen");
}

} // namespace Qorv::GROTTLES
