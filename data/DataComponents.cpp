/*
 * Ties component classes to text names in the engine's registry.
 */
#include "data/DataComponents.h"

#include "data/departments/DepartmentView.h"
#include "data/departments/DepartmentsView.h"
#include "data/reference/ReferencesContainer.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterDataComponents() {
    using Engine::ComponentRegistry;
    // Scene files refer to these strings, so renaming a class must leave its string unchanged or
    // existing scenes no longer match.
    ComponentRegistry::Register<ReferencesContainerBase>("ReferencesContainerBase");
    ComponentRegistry::Register<ReferencesContainer>("ReferencesContainer");
    ComponentRegistry::Register<DepartmentsView>("DepartmentsView");
    ComponentRegistry::Register<DepartmentView>("DepartmentView");
}

} // namespace Qorv
