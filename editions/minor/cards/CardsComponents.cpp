/*
 * Makes the card edition's designer-data container available to the component registry by name.
 */
#include "editions/minor/cards/CardsComponents.h"

#include "editions/minor/cards/ReferencesContainerCards.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterCardsComponents() {
    Engine::ComponentRegistry::Register<ReferencesContainerCards>("ReferencesContainerCards");
}

} // namespace Qorv
