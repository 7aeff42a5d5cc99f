#include "editions/followers/FollowersComponents.h"

#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/ReferencesContainerMabbex.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::MABBEX {

void RegisterFollowersComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileMabbex>("ProfileMabbex");
    ComponentRegistry::Register<ReferencesContainerMabbex>("ReferencesContainerMabbex");
}

} // namespace Qorv::MABBEX
