#include "editions/idle_merge/TessarksComponents.h"

#include "editions/idle_merge/CaseGenerator.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemSlotsRowTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/InGameShopTessarks.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "editions/idle_merge/TutorialTessarks.h"
#include "editions/idle_merge/audio/MusicControllerBase.h"
#include "editions/idle_merge/tutorial/PanelTutorial.h"
#include "editions/idle_merge/tutorial/RateUsHelperTessarks.h"
#include "editions/idle_merge/tutorial/WindowLoadingScreen.h"
#include "engine/ComponentRegistry.h"

namespace Qorv {

void RegisterTessarksComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ProfileTessarks>("ProfileTessarks");
    ComponentRegistry::Register<ReferencesContainerTessarks>("ReferencesContainerTessarks");
    ComponentRegistry::Register<TutorialTessarks>("TutorialTessarks");
    ComponentRegistry::Register<SummaryInfoTessarks>("SummaryInfoTessarks");
    ComponentRegistry::Register<CaseGenerator>("CaseGenerator");
    ComponentRegistry::Register<InGameShopTessarks>("InGameShopTessarks");
    // The board.
    ComponentRegistry::Register<PanelSlots>("PanelSlots");
    ComponentRegistry::Register<ItemSlotsRowTessarks>("ItemSlotsRowTessarks");
    ComponentRegistry::Register<ItemSlotTessarks>("ItemSlotTessarks");
    ComponentRegistry::Register<ItemUnitTessarks>("ItemUnitTessarks");

    ComponentRegistry::Register<MusicControllerBase>("MusicControllerBase");
    // The loading window, the tutorial overlay and the rate-us check.
    ComponentRegistry::Register<UI::WindowLoadingScreen>("WindowLoadingScreen");
    ComponentRegistry::Register<PanelTutorial>("PanelTutorial");
    ComponentRegistry::Register<RateUsCheckTessarks>("RateUsCheckTessarks");
}

} // namespace Qorv
