#include "content/ContentComponents.h"

#include "content/ResourcesLoader.h"
#include "content/SpritesCollector.h"
#include "content/audio/AudioServices.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterContentComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ResourcesLoader>("ResourcesLoader");
    ComponentRegistry::Register<SpritesCollector>("SpritesCollector");
    RegisterAudioServices();
}

} // namespace Qorv
