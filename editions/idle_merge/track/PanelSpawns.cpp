/*
 * Shows how many lanes are taken as a row of indicators and a text. Each board change recounts
 * both numbers through TrackLanes, adds missing indicators, sets all of them again and then writes
 * the text if a number changed.
 */
#include "editions/idle_merge/track/PanelSpawns.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/track/ItemSpawnTessarks.h"
#include "editions/idle_merge/track/TrackLanes.h"
#include "engine/Log.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv {

void PanelSpawns::UpdateSpawns() {
    Qorv::DataSlots* board = DataSlots();
    if (!board || Owner()->IsDestroying()) return;
    const int64_t busy = TrackLanes::Sailing(*board);
    const int64_t lanes = TrackLanes::Count(*board);
    Engine::SceneObject* parent = spawnsRoot ? spawnsRoot.Get() : Owner();
    while (static_cast<int64_t>(spawns.size()) < lanes) {
        // Made switched off; the loop below gives it its real state in the same call.
        auto* made = ExtensionMethods::Create<ItemSpawnTessarks>(UIItemType::ItemSpawn, parent, MessageParameters(false));
        // Without this the list would not grow and the loop would never end.
        if (!made) break; // reported by the factory
        spawns.emplace_back(made);
    }
    // With 2 ships on 3 lanes, indicators 0 and 1 go on and 2 goes off. Indicators left over after
    // the lane count fell go off too, as busy is below their index.
    for (size_t j = 0; j < spawns.size(); ++j)
        if (ItemSpawnTessarks* indicator = spawns[j].Get())
            indicator->Initialize(MessageParameters(static_cast<int64_t>(j) < busy));
    if (busy == lastBusy && lanes == lastMax) return;
    lastBusy = busy;
    lastMax = lanes;
    if (Engine::UI::Text* text = info.Get()) text->SetText(std::to_string(busy) + "/" + std::to_string(lanes));
}

std::vector<ItemSpawnTessarks*> PanelSpawns::Spawns() const {
    std::vector<ItemSpawnTessarks*> out;
    for (const auto& ref : spawns)
        if (ItemSpawnTessarks* indicator = ref.Get()) out.push_back(indicator);
    return out;
}

} // namespace Qorv
