#pragma once

namespace Qorv {

/// Registers the idle merge edition's scene behaviours under the names scene files give them
/// ("ProfileTessarks", "ReferencesContainerTessarks", "TutorialTessarks", "SummaryInfoTessarks",
/// "CaseGenerator", "InGameShopTessarks", "MusicControllerBase", the board, the track and the
/// screens of the edition; the list is in TessarksComponents.cpp). Safe to call again.
void RegisterTessarksComponents();

} // namespace Qorv
