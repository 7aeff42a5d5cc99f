/*
 * Runs a wait-and-spawn loop while the panel is enabled. Each round draws a wait from the designer
 * period, then Spawn picks a bonus by weight and hands its player record and the way to a new
 * item. The designer list is looked up when first needed and then held.
 */
#include "editions/idle_merge/hud/PanelRandomBonus.h"

#include "action/units/Way.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceRandomBonuses.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv {

ReferenceRandomBonuses* PanelRandomBonus::Bonuses() {
    // Only a list that was found is held; after a failed lookup the next call tries again.
    if (ReferenceRandomBonuses* held = referenceRandomBonuses.Get()) return held;
    ReferenceRandomBonuses* found = ExtensionsBase::GetRefs<ReferenceRandomBonuses>(ReferenceType::RandomBonuses);
    referenceRandomBonuses.Reset(found);
    return found;
}

void PanelRandomBonus::OnEnabled() {
    SceneBehaviourBase::OnEnabled();
    // The check keeps a single loop going; a second one would spawn bonuses on its own schedule as
    // well.
    if (!timer.IsRunning()) timer = StartRoutine(Timer(Engine::Ref<PanelRandomBonus>(this)));
}

Engine::Routine PanelRandomBonus::Timer(Engine::Ref<PanelRandomBonus> self) {
    while (PanelRandomBonus* panel = self.Get()) {
        ReferenceRandomBonuses* bonuses = panel->Bonuses();
        // Without a designer list the loop stays alive on a 120 s wait and looks for the list
        // again in the next round.
        const double wait = bonuses ? bonuses->Period().RandomValue() : 120.0;
        co_await Engine::WaitSeconds{wait};
        // The reference is resolved again because the panel may have gone during the wait.
        if (PanelRandomBonus* live = self.Get()) live->Spawn();
    }
}

ReferenceRandomBonus* PanelRandomBonus::GetBonus() {
    ReferenceRandomBonuses* bonuses = Bonuses();
    if (!bonuses) return nullptr;
    const auto items = bonuses->Items();
    double sum = 0.0;
    for (const auto& item : items)
        if (auto* bonus = dynamic_cast<ReferenceRandomBonus*>(item.get())) sum += static_cast<double>(bonus->Weight());
    double r = static_cast<double>(Engine::Random::Range(0.0f, static_cast<float>(sum)));
    ReferenceRandomBonus* last = nullptr;
    for (const auto& item : items) {
        auto* bonus = dynamic_cast<ReferenceRandomBonus*>(item.get());
        if (!bonus) continue;
        last = bonus;
        r -= static_cast<double>(bonus->Weight());
        // With weights 1 and 3 the sum is 4. A draw of 2.5 leaves 1.5 after the first record and
        // -1.5 after the second, so the second is picked; draws up to 1 pick the first.
        if (r <= 0.0) return bonus;
    }
    // Rounding of the draw at the very top of the range lands on the last record.
    return last;
}

void PanelRandomBonus::Spawn() {
    ReferenceRandomBonus* bonus = GetBonus();
    if (!bonus) {
        // The loop comes back here after each wait, so the flag keeps an empty list from filling
        // the log.
        if (!warnedEmpty) Engine::Log::Warning("PanelRandomBonus: there are no random bonuses to show", this);
        warnedEmpty = true;
        return;
    }
    DataRandomBonus* record = bonus->Data() ? dynamic_cast<DataRandomBonus*>(bonus->Data()) : nullptr;
    if (!record) {
        Engine::Log::Error("PanelRandomBonus: " + bonus->Id() + " has no player record", this);
        return;
    }
    Engine::SceneObject* parent = root.Get() ? root.Get() : Owner();
    ExtensionMethods::Create(UIItemType::ItemRandomBonus, parent, {record, way.Get()});
}

} // namespace Qorv
