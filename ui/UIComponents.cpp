#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/DelPageSwitcher.h"
#include "ui/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/Localization.h"
#include "ui/LocalizationKey.h"
#include "ui/Localizator.h"
#include "ui/LocalizatorRichText.h"
#include "ui/PanelDrag.h"
#include "ui/PopOnShow.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenBehaviour.h"
#include "ui/UIBase.h"
#include "ui/UIMain.h"
#include "ui/Window.h"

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
    ComponentRegistry::Register<UIMain>("UIMain");
    ComponentRegistry::Register<UIBase>("UIBase");
    ComponentRegistry::Register<Window>("Window");
    ComponentRegistry::Register<WindowBase>("WindowBase");
    ComponentRegistry::Register<WindowComputer>("WindowComputer");
    ComponentRegistry::Register<WindowOrder>("WindowOrder");
    ComponentRegistry::Register<WindowOrders>("WindowOrders");
    ComponentRegistry::Register<WindowPR>("WindowPR");
    ComponentRegistry::Register<WindowQuests>("WindowQuests");
    ComponentRegistry::Register<DelPageSwitcher>("DelPageSwitcher");
}

} // namespace Qorv::UI
