#pragma once

namespace Qorv {

/// Registers the idle merge edition's scene behaviours under the names scene files give them
/// ("ProfileTessarks", "ReferencesContainerTessarks", "TutorialTessarks", "SummaryInfoTessarks",
/// "CaseGenerator", "InGameShopTessarks", and the board: "PanelSlots", "ItemSlotsRowTessarks",
/// "ItemSlotTessarks", "ItemUnitTessarks"; the track: "PanelTrack", "ItemWayTessarks",
/// "ItemUnitSpawnTessarks", "PanelSpawns", "ItemSpawnTessarks", with the bindable method
/// "ItemUnitSpawnTessarks.OnReturnClick"). Safe to call again.
void RegisterTessarksComponents();

} // namespace Qorv
