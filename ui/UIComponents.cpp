/*
 * Makes the UI component types known to the engine under text names. RegisterUIComponents does
 * this in one straight run of calls: ComponentRegistry ties a name to a class, and
 * PersistentMethods ties a handler name to a member function of a class. The calls hand no results
 * to one another. The names are plain string literals, so renaming a class in the code leaves its
 * registered name as it was. The long include list is needed because taking a member function's
 * address requires the full class definition.
 */
#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/PersistentMethods.h"
#include "ui/CanvasScaleHelper.h"
#include "ui/behaviours/CallbackOnShow.h"
#include "ui/behaviours/ColorGroup.h"
#include "ui/behaviours/CurveText.h"
#include "ui/behaviours/DragSnapper.h"
#include "ui/behaviours/KeepAnimatorStateOnDisable.h"
#include "ui/behaviours/ScrollRectSnap.h"
#include "ui/behaviours/LocalPositionOnCenter.h"
#include "ui/behaviours/ScaleOnCenter.h"
#include "ui/behaviours/SelfDestruction.h"
#include "ui/behaviours/SetAlphaHitTestMinimumThreshold.h"
#include "ui/behaviours/SetAnimBoolOnKeyPress.h"
#include "ui/loading/Tips.h"
#include "ui/loading/WindowLoading.h"
#include "ui/shop/WindowStore.h"
#include "ui/shop/WindowWeapon.h"
#include "ui/shop/WindowWorkers.h"
#include "ui/shop/WindowTabs.h"
#include "ui/shop/WindowUnitInfo.h"
#include "ui/pages/DelPageSwitcher.h"
#include "ui/dialogs/PanelWarning.h"
#include "ui/dialogs/WindowApplyExit.h"
#include "ui/dialogs/WindowMainMenu.h"
#include "ui/dialogs/WindowPrivatePolicy.h"
#include "ui/dialogs/WindowRateUs.h"
#include "ui/dialogs/WindowWarning.h"
#include "ui/dragdrop/DragAndDropController.h"
#include "ui/Instantiator.h"
#include "ui/items/ItemResource.h"
#include "ui/items/ItemSetting.h"
#include "ui/items/ItemTop.h"
#include "ui/items/ItemUnit.h"
#include "ui/items/ItemWaiting.h"
#include "ui/items/ItemsFactory.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationKey.h"
#include "ui/localization/Localizator.h"
#include "ui/localization/LocalizatorRichText.h"
#include "ui/options/ItemOption.h"
#include "ui/options/ItemOptionDropdown.h"
#include "ui/options/ItemOptionElement.h"
#include "ui/options/ItemOptionSlider.h"
#include "ui/options/ItemOptionTextbox.h"
#include "ui/options/ItemOptionToggle.h"
#include "ui/options/OptionLanguage.h"
#include "ui/options/Options.h"
#include "ui/options/ShowInWindowOnly.h"
#include "ui/shared/ClassesTextBlincker.h"
#include "ui/shared/WindowLoadingScreen.h"
#include "ui/shared/WindowSettings.h"
#include "ui/shared/WindowsCongratulationReward.h"
#include "ui/options/SettingGroup.h"
#include "ui/options/WindowServerData.h"
#include "ui/options/WindowSettings.h"
#include "ui/dragdrop/PanelDrag.h"
#include "ui/items/PanelPlayer.h"
#include "ui/controls/PointerTrigger.h"
#include "ui/tweens/PopOnEnable.h"
#include "ui/tweens/PopOnShow.h"
#include "ui/controls/ToggleContainer.h"
#include "ui/controls/ToggleReactor.h"
#include "ui/tweens/TweenAnimation.h"
#include "ui/tweens/TweenBehaviour.h"
#include "ui/UIBase.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIButtonADS.h"
#include "ui/controls/UIButtonBase.h"
#include "ui/controls/UIButtonInput.h"
#include "ui/controls/UIButtonSetPage.h"
#include "ui/controls/UIButtonURL.h"
#include "ui/pages/UIMain.h"
#include "ui/controls/UISlider.h"
#include "ui/controls/UIToggle.h"
#include "ui/pages/Window.h"
#include "ui/pages/PlaceholderWindows.h"
#include "ui/widgets/GridAutoLayout.h"
#include "ui/widgets/ItemHeader.h"
#include "ui/widgets/ItemOfferView.h"
#include "ui/widgets/ItemPriceView.h"
#include "ui/widgets/ItemReferenceUniversalDrawer.h"
#include "ui/widgets/PanelMain.h"

namespace Qorv::UI {

// A new component needs both its header above and a line here. Its name must differ from the
// others, since the name is what tells the types apart. Call this before anything looks up a UI
// component by name.
void RegisterUIComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
    ComponentRegistry::Register<TweenBehaviour>("TweenBehaviour");
    ComponentRegistry::Register<PopOnShow>("PopOnShow");
    ComponentRegistry::Register<PopOnEnable>("PopOnEnable");
    // Instantiator::Create adds this type from code without using a name; this entry serves
    // lookups by name.
    ComponentRegistry::Register<Instantiator>("Instantiator");
    ComponentRegistry::Register<CanvasScaleHelper>("CanvasScaleHelper");
    ComponentRegistry::Register<DragAndDropController>("DragAndDropController");
    ComponentRegistry::Register<PanelDrag>("PanelDrag");
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<Localizator>("Localizator");
    ComponentRegistry::Register<LocalizatorRichText>("LocalizatorRichText");
    ComponentRegistry::Register<LocalizationKey>("LocalizationKey");
    ComponentRegistry::Register<UIMain>("UIMain");
    // The base class of CanvasScaleHelper is a component in its own right too. An entry for a base
    // class does not cover the classes derived from it, so a new subclass still needs its own
    // line.
    ComponentRegistry::Register<UIBase>("UIBase");
    ComponentRegistry::Register<Window>("Window");
    ComponentRegistry::Register<WindowBase>("WindowBase");
    ComponentRegistry::Register<WindowComputer>("WindowComputer");
    // WindowOrder and WindowOrders differ by one letter but are two classes with two entries, so a
    // mistyped name can pick the other window instead of failing.
    ComponentRegistry::Register<WindowOrder>("WindowOrder");
    ComponentRegistry::Register<WindowOrders>("WindowOrders");
    ComponentRegistry::Register<WindowPR>("WindowPR");
    ComponentRegistry::Register<WindowQuests>("WindowQuests");
    ComponentRegistry::Register<DelPageSwitcher>("DelPageSwitcher");
    // Buttons, toggles and sliders.
    ComponentRegistry::Register<UIButtonBase>("UIButtonBase");
    // The name selects the exact class: UIButton and UIButtonURL are separate entries, and nothing
    // here makes one stand in for the other.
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
    // The line above ties a name to the type; this second registry ties the text Select to a
    // member function. The two are independent, so a new handler on an already registered
    // component still takes a line of its own.
    Engine::UI::PersistentMethods::Register<ToggleReactor>("Select", &ToggleReactor::Select);
    // The items factory and the shared items.
    ComponentRegistry::Register<ItemsFactory>("ItemsFactory");
    ComponentRegistry::Register<ItemSetting>("ItemSetting");
    ComponentRegistry::Register<ItemUnit>("ItemUnit");
    ComponentRegistry::Register<ItemWaiting>("ItemWaiting");
    ComponentRegistry::Register<ItemTop>("ItemTop");
    ComponentRegistry::Register<ItemResource>("ItemResource");
    ComponentRegistry::Register<PanelPlayer>("PanelPlayer");
    // The generic dialogs.
    ComponentRegistry::Register<WindowApplyExit>("WindowApplyExit");
    ComponentRegistry::Register<WindowMainMenu>("WindowMainMenu");
    ComponentRegistry::Register<WindowPrivatePolicy>("WindowPrivatePolicy");
    // Handler names are registered per class: OnURL here belongs to WindowPrivatePolicy and has no
    // bearing on UIButtonURL.
    Engine::UI::PersistentMethods::Register<WindowPrivatePolicy>("OnURL", &WindowPrivatePolicy::OnURL);
    ComponentRegistry::Register<WindowWarning>("WindowWarning");
    // Taking this address requires OnClickOk to be accessible from a free function; making it
    // protected would stop the build unless this function were a friend.
    Engine::UI::PersistentMethods::Register<WindowWarning>("OnClickOk", &WindowWarning::OnClickOk);
    Engine::UI::PersistentMethods::Register<WindowWarning>("OnClickCancel", &WindowWarning::OnClickCancel);
    // PanelWarning is a separate type from WindowWarning, and the two click handlers above are not
    // registered for it.
    ComponentRegistry::Register<PanelWarning>("PanelWarning");
    ComponentRegistry::Register<WindowRateUs>("WindowRateUs");

    // The value widgets.
    ComponentRegistry::Register<ItemPriceView>("ItemPriceView");
    ComponentRegistry::Register<ItemOfferView>("ItemOfferView");
    ComponentRegistry::Register<ItemHeader>("ItemHeader");
    ComponentRegistry::Register<GridAutoLayout>("GridAutoLayout");
    ComponentRegistry::Register<ItemReferenceUniversalDrawer>("ItemReferenceUniversalDrawer");
    ComponentRegistry::Register<PanelMain>("PanelMain");

    // The options service, its rows and controls, and the settings windows.
    ComponentRegistry::Register<Options>("Options");
    ComponentRegistry::Register<OptionLanguage>("OptionLanguage");
    ComponentRegistry::Register<ShowInWindowOnly>("ShowInWindowOnly");
    ComponentRegistry::Register<ItemOption>("ItemOption");
    // Registered for ItemOption itself; the dropdown, slider, textbox and toggle types below get
    // no OnClick entry under their own class here.
    Engine::UI::PersistentMethods::Register<ItemOption>("OnClick", &ItemOption::OnClick);
    ComponentRegistry::Register<ItemOptionDropdown>("ItemOptionDropdown");
    ComponentRegistry::Register<ItemOptionSlider>("ItemOptionSlider");
    ComponentRegistry::Register<ItemOptionTextbox>("ItemOptionTextbox");
    ComponentRegistry::Register<ItemOptionToggle>("ItemOptionToggle");
    // ItemOptionElement gets a method entry but no component entry in this function, so the
    // handler is known for the class while the class has no name here by which it could be
    // created. The components around it are registered under their own names.
    Engine::UI::PersistentMethods::Register<ItemOptionElement>("OnValueChange", &ItemOptionElement::OnValueChange);
    ComponentRegistry::Register<SettingGroup>("SettingGroup");
    // The handler text is Click, not OnClick as for ItemOption. Anything that binds to it has to
    // use the text registered for that class.
    Engine::UI::PersistentMethods::Register<SettingGroup>("Click", &SettingGroup::Click);
    // Unqualified, this is a different class from MABBEX::WindowSettings, which is registered near
    // the end under a prefixed name. Their headers share a file name too, one in ui/options and
    // one in ui/shared, so check which of them is meant before changing either.
    ComponentRegistry::Register<WindowSettings>("WindowSettings");
    ComponentRegistry::Register<WindowServerData>("WindowServerData");

    // The loading window and its tips, the small UI behaviours, the shop tabs and small windows.
    ComponentRegistry::Register<Tips>("Tips");
    ComponentRegistry::Register<WindowLoading>("WindowLoading");
    ComponentRegistry::Register<CallbackOnShow>("CallbackOnShow");
    ComponentRegistry::Register<ColorGroup>("ColorGroup");
    ComponentRegistry::Register<LocalPositionOnCenter>("LocalPositionOnCenter");
    ComponentRegistry::Register<ScaleOnCenter>("ScaleOnCenter");
    ComponentRegistry::Register<SelfDestruction>("SelfDestruction");
    ComponentRegistry::Register<SetAlphaHitTestMinimumThreshold>("SetAlphaHitTestMinimumThreshold");
    ComponentRegistry::Register<KeepAnimatorStateOnDisable>("KeepAnimatorStateOnDisable");
    ComponentRegistry::Register<SetAnimBoolOnKeyPress>("SetAnimBoolOnKeyPress");
    ComponentRegistry::Register<CurveText>("CurveText");
    // The class is spelled with its namespace, Plix::UI, because this function sits in Qorv::UI.
    // The registered name leaves the namespace out, so another DragSnapper would need a different
    // text.
    ComponentRegistry::Register<Plix::UI::DragSnapper>("DragSnapper");
    ComponentRegistry::Register<ScrollRectSnap>("ScrollRectSnap");
    ComponentRegistry::Register<WindowTabs>("WindowTabs");
    ComponentRegistry::Register<WindowUnitInfo>("WindowUnitInfo");
    ComponentRegistry::Register<WindowStore>("WindowStore");
    ComponentRegistry::Register<WindowWeapon>("WindowWeapon");
    ComponentRegistry::Register<WindowWorkers>("WindowWorkers");

    // Windows the editions share; two of them share a name with another window.
    ComponentRegistry::Register<COMMON::WindowLoadingScreen>("COMMON.WindowLoadingScreen");
    // The prefix keeps this entry apart from the plain WindowSettings registered earlier; with the
    // same text, two classes would compete for one name.
    ComponentRegistry::Register<MABBEX::WindowSettings>("MABBEX.WindowSettings");
    // Method entries pick the class by its C++ type, not by its registered text, so the
    // qualification matters: plain WindowSettings would refer to the other class.
    Engine::UI::PersistentMethods::Register<MABBEX::WindowSettings>("UpdateToggleStrings",
                                                                    &MABBEX::WindowSettings::UpdateToggleStrings);
    Engine::UI::PersistentMethods::Register<MABBEX::WindowSettings>("OnSoundSwitchTween",
                                                                    &MABBEX::WindowSettings::OnSoundSwitchTween);
    Engine::UI::PersistentMethods::Register<MABBEX::WindowSettings>("OnMusicSwitchTween",
                                                                    &MABBEX::WindowSettings::OnMusicSwitchTween);
    // This class is in MABBEX as well, yet its name carries no prefix, so the text to look up is
    // the bare class name.
    ComponentRegistry::Register<MABBEX::WindowsCongratulationReward>("WindowsCongratulationReward");
    // The spelling is part of the registered name; changing the literal alone would break whatever
    // refers to the component by the present text.
    ComponentRegistry::Register<ClassesTextBlincker>("ClassesTextBlincker");
}

} // namespace Qorv::UI
