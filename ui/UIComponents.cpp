#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/Localization.h"
#include "ui/LocalizationKey.h"
#include "ui/Localizator.h"
#include "ui/LocalizatorRichText.h"

namespace Qorv::UI {

void RegisterUIComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<Localizator>("Localizator");
    ComponentRegistry::Register<LocalizatorRichText>("LocalizatorRichText");
    ComponentRegistry::Register<LocalizationKey>("LocalizationKey");
}

} // namespace Qorv::UI
