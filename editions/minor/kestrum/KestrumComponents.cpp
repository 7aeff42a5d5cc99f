/*
 * Enters the rifle-duel edition's components in the registry: profile and data container, windows,
 * weapon item, bot dispatcher and curtain.
 */
#include "editions/minor/kestrum/KestrumComponents.h"

#include "editions/minor/kestrum/AIDispatcherKestrum.h"
#include "editions/minor/kestrum/Curtain.h"
#include "editions/minor/kestrum/ItemWeaponKestrum.h"
#include "editions/minor/kestrum/ProfileKestrum.h"
#include "editions/minor/kestrum/ReferencesContainerKestrum.h"
#include "editions/minor/kestrum/WindowLoadingScreen.h"
#include "editions/minor/kestrum/WindowWeaponsKestrum.h"
#include "engine/ComponentRegistry.h"

namespace Qorv::KESTRUM {

void RegisterKestrumComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileKestrum>("ProfileKestrum");
    ComponentRegistry::Register<ReferencesContainerKestrum>("ReferencesContainerKestrum");
    // Prefixed because the tank edition registers a loading window of the same class name.
    ComponentRegistry::Register<WindowLoadingScreen>("KESTRUM.WindowLoadingScreen");
    ComponentRegistry::Register<WindowWeaponsKestrum>("WindowWeaponsKestrum");
    ComponentRegistry::Register<ItemWeaponKestrum>("ItemWeaponKestrum");
    ComponentRegistry::Register<AIDispatcherKestrum>("AIDispatcherKestrum");
    // This class lives in the neighboring Duel namespace, found here through the enclosing Qorv,
    // and its registered name carries no prefix.
    ComponentRegistry::Register<Duel::Curtain>("Curtain");
}

} // namespace Qorv::KESTRUM
