#include "data/DataComponents.h"

#include "data/DepartmentView.h"
#include "data/DepartmentsView.h"
#include "data/ReferencesContainer.h"
#include "data/ReferencesContainerBase.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterDataComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ReferencesContainerBase>("ReferencesContainerBase");
    ComponentRegistry::Register<ReferencesContainer>("ReferencesContainer");
    ComponentRegistry::Register<DepartmentsView>("DepartmentsView");
    ComponentRegistry::Register<DepartmentView>("DepartmentView");
}

} // namespace Qorv
