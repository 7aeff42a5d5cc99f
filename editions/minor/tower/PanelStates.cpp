/*
 * Keeps three labels in step with the player's current points, best points and gold. Lookups finds
 * the records and connects their change events to the Update methods, which write a label and
 * pulse it. Starting and enabling both run Lookups and then all three updates, because the events
 * report only later changes.
 */
#include "editions/minor/tower/PanelStates.h"

#include "content/SpriteAsset.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

#include <algorithm>

namespace Qorv::ZINDLE {

namespace {
void Pulse(Engine::UI::Text* label) {
    if (!label) return;
    UI::TweenExtensions::TweenScale(label->Owner(), {}, 1.0f, 1.3f, 0.05f, UI::TweenMode::PingPong, 1);
}
} // namespace

void PanelStates::OnStarted() {
    UIBase::OnStarted();
    Lookups();
    UpdateCurrent();
    UpdateBest();
    UpdateGold();
}

void PanelStates::OnEnabled() {
    UIBase::OnEnabled();
    Lookups();
    UpdateCurrent();
    UpdateBest();
    UpdateGold();
}

void PanelStates::Lookups() {
    // Records not yet found stay null while the player is not loaded, and the updates skip their
    // labels until a later start or enable finds them.
    if (!TowerParts::PlayerLoaded()) return;
    // The callbacks hold a Ref so that a change arriving after the panel is gone does nothing.
    const Engine::Ref<PanelStates> self(this);
    // Each record has its own guard, so a missing one is tried again at the next call and one
    // already held is not connected twice.
    if (!curPointsData.Get()) {
        curPointsData.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, curPintsLongsId));
        if (DataLong* record = curPointsData.Get())
            currentWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateCurrent();
            });
    }
    if (!bestPointsData.Get()) {
        bestPointsData.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, bestPintsLongsId));
        if (DataLong* record = bestPointsData.Get())
            bestWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateBest();
            });
    }
    if (!goldAmountData.Get()) {
        goldAmountData.Reset(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceGoldId));
        if (DataResource* record = goldAmountData.Get())
            goldWatch = record->OnChangedItem.Connect([self] {
                if (PanelStates* panel = self.Get()) panel->UpdateGold();
            });
    }
}

void PanelStates::UpdateCurrent() {
    Engine::UI::Text* label = curPoints.Get();
    const DataLong* record = curPointsData.Get();
    if (!label || !record) return;
    // Ends the pulse of the previous change first, so that quick scoring does not run two scale
    // tweens on the label at once.
    UI::TweenExtensions::StopAllTweens(label->Owner());
    label->SetText(std::to_string(record->Value()));
    Pulse(label);
}

void PanelStates::UpdateBest() {
    Engine::UI::Text* label = bestPoints.Get();
    const DataLong* record = bestPointsData.Get();
    if (!label || !record) return;
    label->SetText(std::to_string(record->Value()));
    Pulse(label);
}

void PanelStates::UpdateGold() {
    Engine::UI::Text* label = goldAmount.Get();
    const DataResource* record = goldAmountData.Get();
    if (!label || !record) return;
    label->SetText(TowerParts::Amount(record->Value()));
    Pulse(label);
}

} // namespace Qorv::ZINDLE
