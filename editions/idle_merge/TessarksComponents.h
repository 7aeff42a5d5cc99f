#pragma once

namespace Qorv {

/// Registers the idle merge edition's scene behaviours under the names scene files give them
/// ("ProfileTessarks", "ReferencesContainerTessarks", "TutorialTessarks", "SummaryInfoTessarks",
/// "CaseGenerator", "InGameShopTessarks", and the board: "PanelSlots", "ItemSlotsRowTessarks",
/// "ItemSlotTessarks", "ItemUnitTessarks"; the converter, the bonus info and the reward pop-ups:
/// "WindowConverter", "WindowBonusInfoTessark", "ItemParameterViewTessarks",
/// "ItemCharacterTessarks", "WindowOfflineEarningTessark", "WindowSpeedBoostTessark",
/// "WindowNewResearchTessark", "WindowUnitFreeUpgradeTessark", "WindowUnitFreeUpgradeWowTessark",
/// with the bindable methods WindowConverter.OnInputChanged and
/// WindowOfflineEarningTessark.OnExitButtonClick). Safe to call again.
void RegisterTessarksComponents();

} // namespace Qorv
