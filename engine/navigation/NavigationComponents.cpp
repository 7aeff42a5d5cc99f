/*
 * Enters two component types in the component registry, each under a string equal to its C++ class
 * name.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBoxSource.h"

namespace Engine {

void RegisterNavigationComponents() {
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshBoxSource>("NavMeshBoxSource");
}

} // namespace Engine
