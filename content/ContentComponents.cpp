#include "content/ContentComponents.h"

#include "content/ResourcesLoader.h"
#include "content/SpritesCollector.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterContentComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ResourcesLoader>("ResourcesLoader");
    ComponentRegistry::Register<SpritesCollector>("SpritesCollector");
}

} // namespace Qorv
