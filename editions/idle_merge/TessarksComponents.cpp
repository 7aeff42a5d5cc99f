/*
 * Ties the edition's component classes to text names, and some of their methods to text names as
 * well, in one unconditional pass. Each class goes to ComponentRegistry with a string equal to its
 * class name without the namespace; methods go to PersistentMethods under their class, with a
 * string equal to the method name. No component is created here. The compiler does not compare the
 * strings with the types, so a wrong string builds without complaint, and renaming a class leaves
 * its string as it was.
 */
#include "editions/idle_merge/TessarksComponents.h"

#include "action/ActionComponents.h"

#include "editions/idle_merge/CaseGenerator.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemSlotsRowTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/hud/ButtonFastBuyUnitTessarks.h"
#include "editions/idle_merge/hud/ButtonRemoveUnitTessarks.h"
#include "editions/idle_merge/hud/FeatureChecker.h"
#include "editions/idle_merge/hud/ItemRandomBonus.h"
#include "editions/idle_merge/hud/PanelRandomBonus.h"
#include "editions/idle_merge/hud/WindowRandomBonusTessark.h"
#include "editions/idle_merge/hud/ItemBoostIconTessarks.h"
#include "editions/idle_merge/hud/PanelBuff.h"
#include "editions/idle_merge/hud/PanelGold.h"
#include "editions/idle_merge/hud/PanelHeader.h"
#include "editions/idle_merge/hud/TimeBonusChecker.h"
#include "editions/idle_merge/InGameShopTessarks.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "editions/idle_merge/TutorialTessarks.h"
#include "editions/idle_merge/audio/MusicControllerBase.h"

#include "editions/idle_merge/progression/ItemLevelUpAwardTessarks.h"
#include "editions/idle_merge/progression/WindowIPriceCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"
#include "editions/idle_merge/progression/WindowNewDepartmentCongratulateTessark.h"
#include "editions/idle_merge/progression/WindowUpgradeCongratulateTessark.h"
#include "editions/idle_merge/shop/ItemBoostShopTessarks.h"
#include "editions/idle_merge/shop/ItemRequirementViewTessarks.h"
#include "editions/idle_merge/shop/ItemShopBoostTessarks.h"
#include "editions/idle_merge/shop/ItemShopOthersTessarks.h"
#include "editions/idle_merge/shop/ItemShopTycoonTessarks.h"
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"
#include "editions/idle_merge/shop/ItemSpecButtonTessarks.h"
#include "editions/idle_merge/shop/WindowShopBoostTessark.h"
#include "editions/idle_merge/shop/WindowShopTessark.h"
#include "editions/idle_merge/shop/WindowShopTycoonTessark.h"
#include "editions/idle_merge/track/ItemSpawnTessarks.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/ItemWayTessarks.h"
#include "editions/idle_merge/track/PanelSpawns.h"
#include "editions/idle_merge/track/PanelTrack.h"

#include "editions/idle_merge/popups/ItemCharacterTessarks.h"
#include "editions/idle_merge/popups/ItemParameterViewTessarks.h"
#include "editions/idle_merge/popups/WindowBonusInfoTessark.h"
#include "editions/idle_merge/popups/WindowConverter.h"
#include "editions/idle_merge/popups/WindowNewResearchTessark.h"
#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"
#include "editions/idle_merge/popups/WindowSpeedBoostTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeWowTessark.h"

#include "editions/idle_merge/roulette/ItemSpinTessarks.h"

#include "editions/idle_merge/career/ItemAwardTessarks.h"
#include "editions/idle_merge/career/ItemEquipmentTessarks.h"
#include "editions/idle_merge/career/ItemExperienceTessarks.h"
#include "editions/idle_merge/career/WindowCareerTessark.h"
#include "editions/idle_merge/career/WindowEditUsernameTessark.h"
#include "editions/idle_merge/quests/ItemQuestTessarks.h"
#include "editions/idle_merge/quests/WindowAchievmentTessark.h"
#include "editions/idle_merge/quests/WindowQuestsTessark.h"

#include "editions/idle_merge/tutorial/PanelTutorial.h"
#include "editions/idle_merge/tutorial/RateUsCheckTessarks.h"
#include "editions/idle_merge/tutorial/WindowLoadingScreen.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/PersistentMethods.h"

namespace Qorv {

// A new component class needs its header above and a line in this function. If it also has a
// method to be found by name, that takes a second line, since registering the class does not
// register its methods.
void RegisterTessarksComponents() {
    using Engine::ComponentRegistry;
    // The edition's templates lay out ways and waypoints (the track, the floating bonus's path);
    // registering the same types again does nothing.
    RegisterActionComponents();
    // This makes the type known and loads no player data; the profile's collections are read
    // later, one per frame.
    ComponentRegistry::Register<ProfileTessarks>("ProfileTessarks");
    // The designer and JSON files are not touched at this point: LoadFiles runs from OnCreated,
    // once a container exists.
    ComponentRegistry::Register<ReferencesContainerTessarks>("ReferencesContainerTessarks");
    ComponentRegistry::Register<TutorialTessarks>("TutorialTessarks");
    // Its lookup map is not built here either, but on the first GetSummary call.
    ComponentRegistry::Register<SummaryInfoTessarks>("SummaryInfoTessarks");
    ComponentRegistry::Register<CaseGenerator>("CaseGenerator");
    // The shop takes its collections from the profile on ProfileLoaded and looks again while one
    // is absent, so it depends on that message and not on standing below the profile in this list.
    ComponentRegistry::Register<InGameShopTessarks>("InGameShopTessarks");
    // The board.
    ComponentRegistry::Register<PanelSlots>("PanelSlots");
    // The row and the slot on the next line differ by one word in the name. Swapping the two
    // strings would still compile and would hand out the wrong class under each name.
    ComponentRegistry::Register<ItemSlotsRowTessarks>("ItemSlotsRowTessarks");
    ComponentRegistry::Register<ItemSlotTessarks>("ItemSlotTessarks");
    ComponentRegistry::Register<ItemUnitTessarks>("ItemUnitTessarks");
    // The board's HUD and the boost effect.
    ComponentRegistry::Register<PanelGold>("PanelGold");
    ComponentRegistry::Register<PanelBuff>("PanelBuff");
    ComponentRegistry::Register<PanelHeader>("PanelHeader");
    ComponentRegistry::Register<ButtonFastBuyUnitTessarks>("ButtonFastBuyUnitTessarks");
    ComponentRegistry::Register<ButtonRemoveUnitTessarks>("ButtonRemoveUnitTessarks");
    ComponentRegistry::Register<FeatureChecker>("FeatureChecker");
    ComponentRegistry::Register<ItemBoostIconTessarks>("ItemBoostIconTessarks");
    ComponentRegistry::Register<TimeBonusChecker>("TimeBonusChecker");

    // Although its name ends in Base, this class is registered as a component in its own right.
    ComponentRegistry::Register<MusicControllerBase>("MusicControllerBase");

    // The track.
    ComponentRegistry::Register<PanelTrack>("PanelTrack");
    ComponentRegistry::Register<ItemWayTessarks>("ItemWayTessarks");
    // This class and ItemSpawnTessarks below are separate types with similar names; the click
    // method registered after them belongs to this one.
    ComponentRegistry::Register<ItemUnitSpawnTessarks>("ItemUnitSpawnTessarks");
    ComponentRegistry::Register<PanelSpawns>("PanelSpawns");
    ComponentRegistry::Register<ItemSpawnTessarks>("ItemSpawnTessarks");
    // The member pointer is checked by the compiler, the text is not. Renaming the method in C++
    // breaks the build here, but the string has to stay the same for whatever looks the method up
    // by it.
    Engine::UI::PersistentMethods::Register<ItemUnitSpawnTessarks>("OnReturnClick", &ItemUnitSpawnTessarks::OnReturnClick);

    // The converter, the bonus info and the reward pop-ups.
    ComponentRegistry::Register<WindowConverter>("WindowConverter");
    // The class is given as the template argument because method names are registered per class,
    // so the same text can be used by another window without meaning this method.
    Engine::UI::PersistentMethods::Register<WindowConverter>("OnInputChanged", &WindowConverter::OnInputChanged);
    // Most of the edition's windows end in "Tessark" and its items in "Tessarks". The strings
    // repeat that difference exactly, so copying a suffix from a neighbouring line gives a name
    // that does not match.
    ComponentRegistry::Register<WindowBonusInfoTessark>("WindowBonusInfoTessark");
    ComponentRegistry::Register<ItemParameterViewTessarks>("ItemParameterViewTessarks");
    ComponentRegistry::Register<ItemCharacterTessarks>("ItemCharacterTessarks");
    ComponentRegistry::Register<WindowOfflineEarningTessark>("WindowOfflineEarningTessark");
    // The window's class is registered just above, and this adds the one method of it that can be
    // found by name.
    Engine::UI::PersistentMethods::Register<WindowOfflineEarningTessark>(
        "OnExitButtonClick", &WindowOfflineEarningTessark::OnExitButtonClick);
    ComponentRegistry::Register<WindowSpeedBoostTessark>("WindowSpeedBoostTessark");
    ComponentRegistry::Register<WindowNewResearchTessark>("WindowNewResearchTessark");
    // The plain window and the "Wow" window are two classes with two names, and neither stands in
    // for the other.
    ComponentRegistry::Register<WindowUnitFreeUpgradeTessark>("WindowUnitFreeUpgradeTessark");
    ComponentRegistry::Register<WindowUnitFreeUpgradeWowTessark>("WindowUnitFreeUpgradeWowTessark");

    // The loading window, the tutorial overlay and the rate-us check.
    ComponentRegistry::Register<UI::WindowLoadingScreen>("WindowLoadingScreen");
    // The loading window above is the one type here written with a UI qualifier, yet its string is
    // the bare class name. The qualifier is needed for C++ alone and must not be added to the
    // text.
    ComponentRegistry::Register<PanelTutorial>("PanelTutorial");
    ComponentRegistry::Register<RateUsCheckTessarks>("RateUsCheckTessarks");

    // The roulette's sector.
    ComponentRegistry::Register<ItemSpinTessarks>("ItemSpinTessarks");

    // The shops, the level-up window and the congratulations.
    ComponentRegistry::Register<WindowShopTessark>("WindowShopTessark");
    // This window has three methods registered, one entry each. Leaving one out does not affect
    // the other two, and that name alone would have no entry.
    Engine::UI::PersistentMethods::Register<WindowShopTessark>("UpdateUnitItemsView",
                                                               &WindowShopTessark::UpdateUnitItemsView);
    // The name differs from the next entry just by the ending "TypeA". The shorter text is not a
    // fallback for the longer one: each is paired with its own method.
    Engine::UI::PersistentMethods::Register<WindowShopTessark>("UpdateBonusItemsViewTypeA",
                                                               &WindowShopTessark::UpdateBonusItemsViewTypeA);
    Engine::UI::PersistentMethods::Register<WindowShopTessark>("UpdateBonusItemsView",
                                                               &WindowShopTessark::UpdateBonusItemsView);
    // The items are registered separately from the windows, so a window's own entry does not bring
    // in the classes of the items shown in it.
    ComponentRegistry::Register<ItemShopUnitTessarks>("ItemShopUnitTessarks");
    ComponentRegistry::Register<ItemRequirementViewTessarks>("ItemRequirementViewTessarks");
    ComponentRegistry::Register<ItemShopOthersTessarks>("ItemShopOthersTessarks");
    ComponentRegistry::Register<WindowShopTycoonTessark>("WindowShopTycoonTessark");
    ComponentRegistry::Register<ItemShopTycoonTessarks>("ItemShopTycoonTessarks");
    ComponentRegistry::Register<WindowShopBoostTessark>("WindowShopBoostTessark");
    // Mind the word order: ItemShopBoostTessarks here and ItemBoostShopTessarks on the next line
    // are different classes from different headers. Mixing them up in a string or a type still
    // compiles.
    ComponentRegistry::Register<ItemShopBoostTessarks>("ItemShopBoostTessarks");
    ComponentRegistry::Register<ItemBoostShopTessarks>("ItemBoostShopTessarks");
    ComponentRegistry::Register<ItemSpecButtonTessarks>("ItemSpecButtonTessarks");
    ComponentRegistry::Register<WindowLevelUpTessark>("WindowLevelUpTessark");
    ComponentRegistry::Register<ItemLevelUpAwardTessarks>("ItemLevelUpAwardTessarks");
    // The three congratulation windows are registered one by one, as each is a class of its own
    // and not a setting of a shared window.
    ComponentRegistry::Register<WindowIPriceCongratulateTessark>("WindowIPriceCongratulateTessark");
    ComponentRegistry::Register<WindowNewDepartmentCongratulateTessark>("WindowNewDepartmentCongratulateTessark");
    ComponentRegistry::Register<WindowUpgradeCongratulateTessark>("WindowUpgradeCongratulateTessark");

    // The quests and achievements windows.
    ComponentRegistry::Register<WindowQuestsTessark>("WindowQuestsTessark");
    ComponentRegistry::Register<ItemQuestTessarks>("ItemQuestTessarks");
    // The spelling "Achievment" is the same in the class, its header and the string. Correcting it
    // in the string alone would part the registered name from the names used elsewhere in the
    // code.
    ComponentRegistry::Register<WindowAchievmentTessark>("WindowAchievmentTessark");
    // Despite its name, this method is a member of WindowAchievmentTessark and not of
    // WindowQuestsTessark, for which no method is registered here.
    Engine::UI::PersistentMethods::Register<WindowAchievmentTessark>("OnQuestsTabClick",
                                                                     &WindowAchievmentTessark::OnQuestsTabClick);
    Engine::UI::PersistentMethods::Register<WindowAchievmentTessark>("OnBoostsTabClick",
                                                                     &WindowAchievmentTessark::OnBoostsTabClick);
    // The text says "Member" in the singular while the reference type is Members; the string
    // follows the method.
    Engine::UI::PersistentMethods::Register<WindowAchievmentTessark>("OnMemberTabClick",
                                                                     &WindowAchievmentTessark::OnMemberTabClick);

    // The career window, the experience bar and the user-name window.
    ComponentRegistry::Register<WindowCareerTessark>("WindowCareerTessark");
    // The tab update and the click sound below are two entries, so looking up one does not run the
    // other.
    Engine::UI::PersistentMethods::Register<WindowCareerTessark>("UpdateTab", &WindowCareerTessark::UpdateTab);
    Engine::UI::PersistentMethods::Register<WindowCareerTessark>("OnSoundByClick", &WindowCareerTessark::OnSoundByClick);
    ComponentRegistry::Register<ItemEquipmentTessarks>("ItemEquipmentTessarks");
    // This is the career folder's award item; the level-up award is ItemLevelUpAwardTessarks,
    // registered with the shops.
    ComponentRegistry::Register<ItemAwardTessarks>("ItemAwardTessarks");
    ComponentRegistry::Register<ItemExperienceTessarks>("ItemExperienceTessarks");
    ComponentRegistry::Register<WindowEditUsernameTessark>("WindowEditUsernameTessark");
    Engine::UI::PersistentMethods::Register<WindowEditUsernameTessark>("OnTextChanged",
                                                                       &WindowEditUsernameTessark::OnTextChanged);
    // Registered apart from OnTextChanged, so it can be named without the text-change method being
    // involved.
    Engine::UI::PersistentMethods::Register<WindowEditUsernameTessark>("ClearSpaces",
                                                                       &WindowEditUsernameTessark::ClearSpaces);

    // The floating random bonus.
    ComponentRegistry::Register<PanelRandomBonus>("PanelRandomBonus");
    // The panel, the item and the window of the floating bonus each need an entry, since all three
    // are component classes.
    ComponentRegistry::Register<ItemRandomBonus>("ItemRandomBonus");
    ComponentRegistry::Register<WindowRandomBonusTessark>("WindowRandomBonusTessark");
}

} // namespace Qorv
