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

#include "editions/idle_merge/track/ItemSpawnTessarks.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/ItemWayTessarks.h"
#include "editions/idle_merge/track/PanelSpawns.h"
#include "editions/idle_merge/track/PanelTrack.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/UIEvent.h"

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

    // The track.
    ComponentRegistry::Register<PanelTrack>("PanelTrack");
    ComponentRegistry::Register<ItemWayTessarks>("ItemWayTessarks");
    ComponentRegistry::Register<ItemUnitSpawnTessarks>("ItemUnitSpawnTessarks");
    ComponentRegistry::Register<PanelSpawns>("PanelSpawns");
    ComponentRegistry::Register<ItemSpawnTessarks>("ItemSpawnTessarks");
    Engine::UI::PersistentMethods::Register<ItemUnitSpawnTessarks>("OnReturnClick", &ItemUnitSpawnTessarks::OnReturnClick);
}

} // namespace Qorv
