#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UIEvent.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/Localization.h"
#include "ui/LocalizationKey.h"
#include "ui/Localizator.h"
#include "ui/LocalizatorRichText.h"
#include "ui/PanelDrag.h"
#include "ui/PointerTrigger.h"
#include "ui/PopOnShow.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenBehaviour.h"
#include "ui/UIButton.h"
#include "ui/UIButtonADS.h"
#include "ui/UIButtonBase.h"
#include "ui/UIButtonInput.h"
#include "ui/UIButtonSetPage.h"
#include "ui/UIButtonURL.h"

namespace Qorv::UI {

void RegisterUIComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
    ComponentRegistry::Register<TweenBehaviour>("TweenBehaviour");
    ComponentRegistry::Register<PopOnShow>("PopOnShow");
    ComponentRegistry::Register<Instantiator>("Instantiator");
    ComponentRegistry::Register<CanvasScaleHelper>("CanvasScaleHelper");
    ComponentRegistry::Register<DragAndDropController>("DragAndDropController");
    ComponentRegistry::Register<PanelDrag>("PanelDrag");
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<Localizator>("Localizator");
    ComponentRegistry::Register<LocalizatorRichText>("LocalizatorRichText");
    ComponentRegistry::Register<LocalizationKey>("LocalizationKey");
    // Buttons.
    ComponentRegistry::Register<UIButtonBase>("UIButtonBase");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIButtonADS>("UIButtonADS");
    ComponentRegistry::Register<UIButtonInput>("UIButtonInput");
    ComponentRegistry::Register<UIButtonSetPage>("UIButtonSetPage");
    ComponentRegistry::Register<UIButtonURL>("UIButtonURL");
    ComponentRegistry::Register<PointerTrigger>("PointerTrigger");
}

} // namespace Qorv::UI
