#pragma once

namespace Qorv {

/// Registers the idle merge edition's scene behaviours under the names scene files give them
/// ("ProfileTessarks", "ReferencesContainerTessarks", "TutorialTessarks", "SummaryInfoTessarks",
/// "CaseGenerator", "InGameShopTessarks", "MusicControllerBase", and the board: "PanelSlots",
/// "ItemSlotsRowTessarks", "ItemSlotTessarks", "ItemUnitTessarks"; the loading window
/// "WindowLoadingScreen", the tutorial overlay "PanelTutorial" and the rate-us check
/// "RateUsCheckTessarks"). Safe to call again.
void RegisterTessarksComponents();

} // namespace Qorv
