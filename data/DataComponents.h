#pragma once

namespace Qorv {

/// Registers the designer-data containers and the office department views under the names scene
/// files give them ("ReferencesContainerBase", "ReferencesContainer", "DepartmentsView",
/// "DepartmentView"). Safe to call again.
void RegisterDataComponents();

} // namespace Qorv
