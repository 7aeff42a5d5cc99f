/*
 * Ties component classes to the string names the registry files them under. The string is the key,
 * not the class name, so renaming a class changes nothing for lookups, while editing a string
 * does.
 */
#include "editions/minor/brindo/BrindoComponents.h"

#include "editions/minor/brindo/FieldController.h"
#include "editions/minor/brindo/ItemCube.h"
#include "editions/minor/brindo/PanelCubes.h"
#include "editions/minor/brindo/ProfileBrindo.h"
#include "editions/minor/brindo/ReferencesContainerBrindo.h"
#include "editions/minor/brindo/WindowLoadingScreen.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::BRINDO {

void RegisterBrindoComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileBrindo>("ProfileBrindo");
    ComponentRegistry::Register<ReferencesContainerBrindo>("ReferencesContainerBrindo");
    // Carries a prefix the neighbouring names lack; a lookup needs the full string.
    ComponentRegistry::Register<WindowLoadingScreen>("BRINDO.WindowLoadingScreen");
    ComponentRegistry::Register<FieldController>("FieldController");
    ComponentRegistry::Register<PanelCubes>("PanelCubes");
    ComponentRegistry::Register<CUBES::ItemCube>("ItemCube");
}

} // namespace Qorv::BRINDO
