#include "editions/minor/tower/TowerComponents.h"

#include "editions/minor/tower/ProfileZindle.h"
#include "editions/minor/tower/ReferencesContainerZindle.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterTowerComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileZindle>("ProfileZindle");
    ComponentRegistry::Register<ReferencesContainerZindle>("ReferencesContainerZindle");
}

} // namespace Qorv
