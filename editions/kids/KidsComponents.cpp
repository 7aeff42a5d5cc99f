/*
 * Ties the C++ types of the kids' edition to the strings they are registered under, in one
 * function that runs straight through without a branch. ComponentRegistry takes a type and its
 * name; PersistentMethods takes a type, a method name and a pointer to the method, which is what
 * lets a button be bound to it; the resources loader takes a function that reads a level asset. No
 * state is kept here: the registries hold the result, so the function has to run before anything
 * looks up one of these names.
 */
#include "editions/kids/KidsComponents.h"

#include "content/ResourcesLoader.h"
#include "editions/kids/AlphaGroup.h"
#include "editions/kids/UIButtonCloseLevel.h"
#include "editions/kids/UIButtonCloseLocation.h"
#include "editions/kids/UIButtonNextLevel.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/InputBlock.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/LoadingScreen.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/ProfileZivida.h"
#include "editions/kids/ReferencesContainerWumpe.h"
#include "editions/kids/ScrollRectSnap3.h"
#include "editions/kids/ScrollRectSnap2.h"
#include "editions/kids/UILabelRotator.h"
#include "editions/kids/WarpText.h"
#include "editions/kids/WindowLevelSelect.h"
#include "editions/kids/WindowMainMenu.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/colour/SelectedItemControllerZivida.h"
#include "editions/kids/containers/UIVerticalQueue.h"
#include "editions/kids/containers/UICustomContainer.h"
#include "editions/kids/containers/UIRandomPosSetContainer.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/containers/UIVerticalSetQueue.h"
#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/ColorSortingDropReaction.h"
#include "editions/kids/drag/ItemMoveSpace.h"
#include "editions/kids/drag/PanelDragZivida.h"
#include "editions/kids/hints/HintWindow.h"

#include "editions/kids/curves/BezierSpline.h"
#include "editions/kids/curves/BezierCurveQuadratic.h"
#include "editions/kids/curves/BezierSegmentedSpline.h"
#include "editions/kids/levels/ItemLevelBonus.h"
#include "editions/kids/levels/ItemLevelBonusPirate.h"
#include "editions/kids/levels/ItemLevelMaze.h"
#include "editions/kids/levels/Line.h"
#include "editions/kids/levels/MazePoint.h"
#include "editions/kids/levels/LevelMazeKey.h"
#include "editions/kids/levels/ItemSplineWalker.h"
#include "editions/kids/levels/ItemLevelMemorize.h"
#include "editions/kids/levels/HiddenItem.h"
#include "editions/kids/levels/ItemLevelPuzzle.h"
#include "editions/kids/levels/ItemsSwitcher.h"
#include "editions/kids/levels/PuzzleSet.h"
#include "editions/kids/levels/ItemLevelAmountSorting.h"
#include "editions/kids/levels/ItemLevelColorSorting.h"
#include "editions/kids/levels/ItemLevelColoring.h"
#include "editions/kids/levels/ItemLevelShapeSorting.h"
#include "editions/kids/levels/ItemLevelSizeSorting.h"
#include "editions/kids/levels/ItemLevelTypeSorting.h"
#include "editions/kids/settings/PanelParentsControl.h"
#include "editions/kids/settings/ButtonForParents.h"
#include "editions/kids/settings/WindowSettings.h"
#include "editions/kids/shop/InGameShopZivida.h"
#include "editions/kids/shop/AnalyticsEventWithoutParemeter.h"
#include "editions/kids/victory/ItemBalloon.h"
#include "editions/kids/victory/PanelVictory.h"
#include "editions/kids/victory/AnimateOnVictory.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/PersistentMethods.h"
#include "editions/kids/CustomButton.h"

namespace Qorv::ZIVIDA {

// A new component needs its include above and a Register line here; a method that a button is to
// call needs a PersistentMethods line as well. The compiler checks the type and the method pointer
// but not the string, so a mistyped name still builds and only shows when something looks it up.
void RegisterKidsComponents() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    ComponentRegistry::Register<ProfileZivida>("ProfileZivida");
    ComponentRegistry::Register<ReferencesContainerWumpe>("ReferencesContainerWumpe");
    // NavigationMenu gets at this component through GameManagerWumpe::Find, not through the name
    // given here.
    ComponentRegistry::Register<GameManagerWumpe>("GameManagerWumpe");
    // Code that changes the screen reaches the curtain through StaticType::LoadingScreen, as
    // LoadingScreen::Run does, so this string matters to the component registry and not to those
    // callers.
    ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    ComponentRegistry::Register<InputBlock>("InputBlock");
    // The map.
    ComponentRegistry::Register<WindowMainMenu>("ZIVIDA.WindowMainMenu");
    // The icon lives in Qorv::UI. From inside Qorv::ZIVIDA the short form UI:: is found by looking
    // outward through the enclosing namespaces, and the registered name leaves the namespace out.
    ComponentRegistry::Register<UI::ItemLocationIcon>("ItemLocationIcon");
    // Of the icon's two click methods only the tap itself is made bindable. OnItemClickResult asks
    // for the level-select page directly, so a button bound to it would pass by the tap's check
    // that the location is ready.
    PersistentMethods::Register<UI::ItemLocationIcon>("OnItemClick", &UI::ItemLocationIcon::OnItemClick);
    ComponentRegistry::Register<ScrollRectSnap3>("ScrollRectSnap3");
    // Each direction is a method of its own, so a button can be bound to it by name alone, without
    // passing an argument.
    PersistentMethods::Register<ScrollRectSnap3>("MoveLeft", &ScrollRectSnap3::MoveLeft);
    PersistentMethods::Register<ScrollRectSnap3>("MoveRight", &ScrollRectSnap3::MoveRight);
    ComponentRegistry::Register<ScrollRectSnap2>("ScrollRectSnap2");
    ComponentRegistry::Register<UILabelRotator>("UILabelRotator");
    ComponentRegistry::Register<WarpText>("WarpText");
    // The leading colons make the lookup start in the global namespace, where this type is
    // declared, unlike its neighbours in Qorv::ZIVIDA and Qorv::UI.
    ComponentRegistry::Register<::AlphaGroup>("AlphaGroup");
    // The level select, the levels and the navigation.
    ComponentRegistry::Register<WindowLevelSelect>("WindowLevelSelect");
    ComponentRegistry::Register<UI::ItemLevelIcon>("ItemLevelIcon");
    // ItemLocationIcon registers the same method name; the type argument tells the two entries
    // apart, so neither name has to change.
    PersistentMethods::Register<UI::ItemLevelIcon>("OnItemClick", &UI::ItemLevelIcon::OnItemClick);
    ComponentRegistry::Register<ItemLevel>("ItemLevel");
    PersistentMethods::Register<ItemLevel>("Victory", &ItemLevel::Victory);
    // The menu has no bindable method here: it follows the GamePhase, CancelPage and Victory
    // messages it subscribes to when it starts.
    ComponentRegistry::Register<NavigationMenu>("NavigationMenu");
    ComponentRegistry::Register<UI::CustomButton>("CustomButton");
    // Press and Action are two separate entries, so a binding must name the one it means.
    PersistentMethods::Register<UI::CustomButton>("Press", &UI::CustomButton::Press);
    PersistentMethods::Register<UI::CustomButton>("Action", &UI::CustomButton::Action);
    ComponentRegistry::Register<UI::UIButtonCloseLevel>("UIButtonCloseLevel");
    ComponentRegistry::Register<UI::UIButtonCloseLocation>("UIButtonCloseLocation");
    ComponentRegistry::Register<UI::UIButtonNextLevel>("UIButtonNextLevel");
    // Drag and drop, colouring, the item containers and the sorting and colouring panels.
    ComponentRegistry::Register<DragAndDropControllerZivida>("DragAndDropControllerZivida");
    ComponentRegistry::Register<UI::PanelDragZivida>("PanelDragZivida");
    ComponentRegistry::Register<UI::ItemDraggable>("ItemDraggable");
    ComponentRegistry::Register<UI::ItemDroppableSpace>("ItemDroppableSpace");
    ComponentRegistry::Register<UI::ItemMoveSpace>("ItemMoveSpace");
    ComponentRegistry::Register<UI::ColorSortingDropReaction>("ColorSortingDropReaction");
    ComponentRegistry::Register<SelectedItemControllerZivida>("SelectedItemControllerZivida");
    ComponentRegistry::Register<UI::ItemSelectable>("ItemSelectable");
    ComponentRegistry::Register<UI::ItemClickable>("ItemClickable");
    ComponentRegistry::Register<UIVerticalQueue>("UIVerticalQueue");
    ComponentRegistry::Register<UIVerticalSetQueue>("UIVerticalSetQueue");
    ComponentRegistry::Register<UIStaticSetContainer>("UIStaticSetContainer");
    ComponentRegistry::Register<UIRandomPosSetContainer>("UIRandomPosSetContainer");
    ComponentRegistry::Register<UICustomContainer>("UICustomContainer");
    ComponentRegistry::Register<ItemLevelColorSorting>("ItemLevelColorSorting");
    ComponentRegistry::Register<ItemLevelSizeSorting>("ItemLevelSizeSorting");
    ComponentRegistry::Register<ItemLevelShapeSorting>("ItemLevelShapeSorting");
    ComponentRegistry::Register<ItemLevelTypeSorting>("ItemLevelTypeSorting");
    ComponentRegistry::Register<ItemLevelAmountSorting>("ItemLevelAmountSorting");
    ComponentRegistry::Register<ItemLevelColoring>("ItemLevelColoring");
    // The victory, the hint hand, the parents' gate and settings, the shop.
    ComponentRegistry::Register<UI::ItemBalloon>("ItemBalloon");
    // The string "OnClick" is shared with ButtonForParents further down; as with OnItemClick, the
    // type argument separates them.
    PersistentMethods::Register<UI::ItemBalloon>("OnClick", &UI::ItemBalloon::OnClick);
    ComponentRegistry::Register<PanelVictory>("PanelVictory");
    ComponentRegistry::Register<AnimateOnVictory>("AnimateOnVictory");
    ComponentRegistry::Register<HintWindow>("HintWindow");
    ComponentRegistry::Register<PanelParentsControl>("PanelParentsControl");
    PersistentMethods::Register<PanelParentsControl>("OnCloseClick", &PanelParentsControl::OnCloseClick);
    ComponentRegistry::Register<ButtonForParents>("ButtonForParents");
    PersistentMethods::Register<ButtonForParents>("OnClick", &ButtonForParents::OnClick);
    // This name and that of WindowMainMenu carry the prefix "ZIVIDA.", while the other names in
    // the function are bare. The prefix is part of the string, so a lookup for plain
    // "WindowSettings" does not match this entry.
    ComponentRegistry::Register<WindowSettings>("ZIVIDA.WindowSettings");
    // The window's five methods are listed one by one because a method without a line here is not
    // registered. Renaming one in C++ makes the compiler ask for a new pointer but leaves the
    // string alone, so existing bindings keep their name.
    PersistentMethods::Register<WindowSettings>("OnSoundSwitch", &WindowSettings::OnSoundSwitch);
    PersistentMethods::Register<WindowSettings>("OnMusicSwitch", &WindowSettings::OnMusicSwitch);
    PersistentMethods::Register<WindowSettings>("PoliceOpen", &WindowSettings::PoliceOpen);
    PersistentMethods::Register<WindowSettings>("RateOpen", &WindowSettings::RateOpen);
    PersistentMethods::Register<WindowSettings>("OnClose", &WindowSettings::OnClose);
    ComponentRegistry::Register<InGameShopZivida>("InGameShopZivida");
    // The spelling of the name is the same in the class, its header and this string. Changing the
    // string alone would register a different name, and whatever uses the present one would no
    // longer find the component.
    ComponentRegistry::Register<AnalyticsEventWithoutParemeter>("AnalyticsEventWithoutParemeter");
    PersistentMethods::Register<AnalyticsEventWithoutParemeter>("SendEvent", &AnalyticsEventWithoutParemeter::SendEvent);

    // The puzzle, memory and bonus levels and the curves.
    ComponentRegistry::Register<ItemLevelPuzzle>("ItemLevelPuzzle");
    ComponentRegistry::Register<UI::PuzzleSet>("PuzzleSet");
    ComponentRegistry::Register<UI::ItemsSwitcher>("ItemsSwitcher");
    PersistentMethods::Register<UI::ItemsSwitcher>("OnVictory", &UI::ItemsSwitcher::OnVictory);
    ComponentRegistry::Register<ItemLevelMemorize>("ItemLevelMemorize");
    ComponentRegistry::Register<UI::HiddenItem>("HiddenItem");
    PersistentMethods::Register<UI::HiddenItem>("Show", &UI::HiddenItem::Show);
    ComponentRegistry::Register<ItemLevelBonus>("ItemLevelBonus");
    ComponentRegistry::Register<ItemLevelBonusPirate>("ItemLevelBonusPirate");
    ComponentRegistry::Register<UI::ItemSplineWalker>("ItemSplineWalker");
    ComponentRegistry::Register<LevelMazeKey>("LevelMazeKey");
    PersistentMethods::Register<LevelMazeKey>("Tap", &LevelMazeKey::Tap);
    ComponentRegistry::Register<MazePoint>("MazePoint");
    ComponentRegistry::Register<Line>("Line");
    ComponentRegistry::Register<ItemLevelMaze>("ItemLevelMaze");
    ComponentRegistry::Register<BezierSpline>("BezierSpline");
    ComponentRegistry::Register<BezierSegmentedSpline>("BezierSegmentedSpline");
    ComponentRegistry::Register<BezierCurveQuadratic>("BezierCurveQuadratic");
    // Levels are assets and not components, so they go to the resources loader as a kind. The
    // lambda captures nothing and passes the path on to LevelObjectBase::Load, handing the caller
    // ownership of the result, or nullptr when no file is found or its JSON cannot be read. What
    // comes back has only type and windowPath decoded; a panel takes its further fields from
    // Fields(), whatever the level's type.
    ResourcesLoader::RegisterKind<LevelObjectBase>(
        [](std::string_view path) -> std::unique_ptr<LevelObjectBase> { return LevelObjectBase::Load(path); });
}

} // namespace Qorv::ZIVIDA
