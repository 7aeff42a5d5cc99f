/*
 * Ties each component type of this edition to the string under which it is looked up, and some of
 * their methods to strings as well. It only fills the two registries and creates no component
 * itself. The compiler checks the types and the member pointers but not the strings, so a mistyped
 * name still builds and then fails to match what the scene holds.
 */
#include "editions/minor/tower/TowerComponents.h"

#include "editions/minor/tower/CoinsReceiverZindle.h"
#include "editions/minor/tower/ItemLevelSkin.h"
#include "editions/minor/tower/ItemLevelSkinInfo.h"
#include "editions/minor/tower/ItemSkinInformer.h"
#include "editions/minor/tower/ItemSkinOffer.h"
#include "editions/minor/tower/PanelBonusItem.h"
#include "editions/minor/tower/PanelCombo.h"
#include "editions/minor/tower/PanelNewTop.h"
#include "editions/minor/tower/PanelStates.h"
#include "editions/minor/tower/ProfileZindle.h"
#include "editions/minor/tower/ReferencesContainerZindle.h"
#include "editions/minor/tower/WindowDeathZindle.h"
#include "editions/minor/tower/WindowExitFribboZindle.h"
#include "editions/minor/tower/WindowFortuneZindle.h"
#include "editions/minor/tower/WindowLevelSkins.h"
#include "editions/minor/tower/WindowMainMenuFribboZindle.h"
#include "editions/minor/tower/WindowNewSeason.h"
#include "editions/minor/tower/WindowOpenChest.h"
#include "editions/minor/tower/WindowRentSkins.h"
#include "editions/minor/tower/WindowSeasons.h"
#include "editions/minor/tower/WindowSettingsFribboZindle.h"
#include "editions/minor/tower/WindowSkins.h"
#include "editions/minor/tower/WindowsDailyBonus.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/PersistentMethods.h"

namespace Qorv {

void RegisterTowerComponents() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    // Types placed directly in Qorv are registered under their bare class name. The string is
    // independent of the C++ name: when a class is renamed, the string has to stay as the scene
    // has it.
    ComponentRegistry::Register<ProfileZindle>("ProfileZindle");
    ComponentRegistry::Register<ReferencesContainerZindle>("ReferencesContainerZindle");
    ComponentRegistry::Register<CoinsReceiverZindle>("CoinsReceiverZindle");
    // Types in the ZINDLE and MABBEX namespaces carry that namespace and a dot in their string,
    // without the outer Qorv.
    ComponentRegistry::Register<ZINDLE::WindowMainMenuFribboZindle>("ZINDLE.WindowMainMenuFribboZindle");
    ComponentRegistry::Register<WindowDeathZindle>("WindowDeathZindle");
    ComponentRegistry::Register<MABBEX::WindowOpenChest>("MABBEX.WindowOpenChest");
    ComponentRegistry::Register<MABBEX::WindowFortuneZindle>("MABBEX.WindowFortuneZindle");
    ComponentRegistry::Register<WindowsDailyBonus>("WindowsDailyBonus");
    ComponentRegistry::Register<MABBEX::WindowSeasons>("MABBEX.WindowSeasons");
    ComponentRegistry::Register<MABBEX::WindowNewSeason>("MABBEX.WindowNewSeason");
    ComponentRegistry::Register<ZINDLE::WindowSkins>("ZINDLE.WindowSkins");
    ComponentRegistry::Register<ZINDLE::WindowLevelSkins>("ZINDLE.WindowLevelSkins");
    // These two methods are reached by name, so they need an entry of their own besides the
    // component's; the name is paired with the class, here WindowLevelSkins.
    PersistentMethods::Register<ZINDLE::WindowLevelSkins>("OnScrollLeft", &ZINDLE::WindowLevelSkins::OnScrollLeft);
    PersistentMethods::Register<ZINDLE::WindowLevelSkins>("OnScrollRight", &ZINDLE::WindowLevelSkins::OnScrollRight);
    ComponentRegistry::Register<ZINDLE::ItemSkinInformer>("ZINDLE.ItemSkinInformer");
    // The item types from the UI namespace break the prefix pattern: ItemLevelSkin,
    // ItemLevelSkinInfo and ItemSkinOffer are registered without "UI." in front.
    ComponentRegistry::Register<UI::ItemLevelSkin>("ItemLevelSkin");
    PersistentMethods::Register<UI::ItemLevelSkin>("OnItemClick", &UI::ItemLevelSkin::OnItemClick);
    ComponentRegistry::Register<UI::ItemLevelSkinInfo>("ItemLevelSkinInfo");
    ComponentRegistry::Register<MABBEX::WindowRentSkins>("MABBEX.WindowRentSkins");
    ComponentRegistry::Register<UI::ItemSkinOffer>("ItemSkinOffer");
    ComponentRegistry::Register<ZINDLE::PanelStates>("ZINDLE.PanelStates");
    ComponentRegistry::Register<ZINDLE::PanelCombo>("ZINDLE.PanelCombo");
    ComponentRegistry::Register<ZINDLE::PanelNewTop>("ZINDLE.PanelNewTop");
    ComponentRegistry::Register<ZINDLE::PanelBonusItem>("ZINDLE.PanelBonusItem");
    ComponentRegistry::Register<ZINDLE::WindowSettingsFribboZindle>("ZINDLE.WindowSettingsFribboZindle");
    ComponentRegistry::Register<MABBEX::WindowExitFribboZindle>("MABBEX.WindowExitFribboZindle");
}

} // namespace Qorv
