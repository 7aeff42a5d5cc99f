/*
 * Makes EngineRemoteSettingsAPI known to the component registry by name; the string has to match
 * the scene files.
 */
#include "services/remote/RemoteSettingsComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/remote/EngineRemoteSettingsAPI.h"

namespace Qorv {

void RegisterRemoteSettingsComponents() {
    Engine::ComponentRegistry::Register<EngineRemoteSettingsAPI>("EngineRemoteSettingsAPI");
}

} // namespace Qorv
