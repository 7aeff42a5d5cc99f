#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UIEvent.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/DelPageSwitcher.h"
#include "ui/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/ItemResource.h"
#include "ui/ItemSetting.h"
#include "ui/ItemTop.h"
#include "ui/ItemUnit.h"
#include "ui/ItemWaiting.h"
#include "ui/ItemsFactory.h"
#include "ui/Localization.h"
#include "ui/LocalizationKey.h"
#include "ui/Localizator.h"
#include "ui/LocalizatorRichText.h"
#include "ui/PanelDrag.h"
#include "ui/PanelPlayer.h"
#include "ui/PointerTrigger.h"
#include "ui/PopOnShow.h"
#include "ui/ToggleContainer.h"
#include "ui/ToggleReactor.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenBehaviour.h"
#include "ui/UIBase.h"
#include "ui/UIButton.h"
#include "ui/UIButtonADS.h"
#include "ui/UIButtonBase.h"
#include "ui/UIButtonInput.h"
#include "ui/UIButtonSetPage.h"
#include "ui/UIButtonURL.h"
#include "ui/UIMain.h"
#include "ui/UISlider.h"
#include "ui/UIToggle.h"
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
    // Buttons, toggles and sliders.
    ComponentRegistry::Register<UIButtonBase>("UIButtonBase");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIButtonADS>("UIButtonADS");
    ComponentRegistry::Register<UIButtonInput>("UIButtonInput");
    ComponentRegistry::Register<UIButtonSetPage>("UIButtonSetPage");
    ComponentRegistry::Register<UIButtonURL>("UIButtonURL");
    ComponentRegistry::Register<PointerTrigger>("PointerTrigger");
    ComponentRegistry::Register<UIToggle>("UIToggle");
    ComponentRegistry::Register<UISlider>("UISlider");
    ComponentRegistry::Register<ToggleContainer>("ToggleContainer");
    ComponentRegistry::Register<ToggleReactor>("ToggleReactor");
    Engine::UI::PersistentMethods::Register<ToggleReactor>("Select", &ToggleReactor::Select);
    // The items factory and the shared items.
    ComponentRegistry::Register<ItemsFactory>("ItemsFactory");
    ComponentRegistry::Register<ItemSetting>("ItemSetting");
    ComponentRegistry::Register<ItemUnit>("ItemUnit");
    ComponentRegistry::Register<ItemWaiting>("ItemWaiting");
    ComponentRegistry::Register<ItemTop>("ItemTop");
    ComponentRegistry::Register<ItemResource>("ItemResource");
    ComponentRegistry::Register<PanelPlayer>("PanelPlayer");
}

} // namespace Qorv::UI
