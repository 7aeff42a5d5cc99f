/*
 * Turns change notices into two flags and writes the texts from them in the late-frame pass.
 * Notices from the summaries and the board set the income flag directly, while a gold notice
 * normally goes through a scale tween whose callback sets the gold flag. The flags carry no
 * values: each draw reads the record it follows at that moment.
 */
#include "editions/idle_merge/hud/PanelGold.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv {

void PanelGold::OnStarted() {
    const Engine::Ref<PanelGold> self(this);
    if (ExtensionsBase::Exists(StaticType::SummaryInfo)) {
        if (auto* info = ExtensionsBase::Instance<ISummaryInfo>(StaticType::SummaryInfo)) {
            for (SettingName name : settingNames) {
                DataBonusSummary* summary = info->GetSummary(name);
                if (!summary) continue;
                // The connection is stored beside its summary so that both live as long as the
                // panel's list. The handler checks its reference on each notice and does nothing
                // once the panel is gone.
                summaries.push_back({Engine::Ref<DataBonusSummary>(summary), summary->OnChanged.Connect([self] {
                    if (PanelGold* panel = self.Get()) panel->UpdateEarnings();
                })});
            }
        }
    }
    if (Qorv::DataSlots* board = GetDatas<Qorv::DataSlots>(ReferenceType::Slots)) {
        dataSlots.Reset(board);
        slotsChanges = board->OnChangedCollection.Connect([self] {
            if (PanelGold* panel = self.Get()) panel->UpdateEarnings();
        });
        // Asked only with a board, since the income is read from it; summaries alone give nothing
        // to draw.
        UpdateEarnings();
    }
    if (auto* gold = GetData<DataResource>(ReferenceType::Resources, "resources.gold")) {
        dataGold.Reset(gold);
        goldChanges = gold->OnChangedItem.Connect([self] {
            if (PanelGold* panel = self.Get()) panel->OnUpdate();
        });
        UpdateGold();
    }
}

void PanelGold::UpdateEarnings() { earningsAsked = true; }

void PanelGold::UpdateGold() { goldAsked = true; }

void PanelGold::OnUpdate() {
    Engine::SceneObject* pulsed = valueTransform.Get();
    if (!pulsed || !pulsed->ActiveSelf() || !ExtensionsBase::Exists(StaticType::TweenAnimation)) {
        UpdateGold();
        return;
    }
    const Engine::Ref<PanelGold> self(this);
    // The amount is not captured: if gold goes from 10 to 15 and then to 20 during the pulse, the
    // callback leads to a draw of 20.
    UI::TweenExtensions::TweenScale(
        pulsed,
        [self] {
            if (PanelGold* panel = self.Get()) panel->UpdateGold();
        },
        PulseScale, PulseSeconds, UI::TweenMode::PingPong, 1);
}

void PanelGold::OnLateFrame() {
    if (earningsAsked) DrawEarnings();
    if (goldAsked) DrawGold();
}

void PanelGold::DrawEarnings() {
    // Cleared before the checks, so a missing board or text drops the request instead of repeating
    // it every frame.
    earningsAsked = false;
    const Qorv::DataSlots* board = dataSlots.Get();
    Engine::UI::Text* text = delta.Get();
    if (!board || !text) return;
    text->SetText(ExtensionMethods::ToFormatRate(board->EarningInSecond()) + "/" +
                  ExtensionMethods::Translate("label_sec"));
}

void PanelGold::DrawGold() {
    goldAsked = false;
    const DataResource* gold = dataGold.Get();
    Engine::UI::Text* text = value.Get();
    if (!gold || !text) return;
    text->SetText(ExtensionMethods::ToFormatNumber(gold->Value()));
}

std::vector<DataBonusSummary*> PanelGold::Summaries() const {
    std::vector<DataBonusSummary*> out;
    // Summaries that no longer resolve are skipped, so the result can be shorter than the list
    // followed.
    for (const Followed& followed : summaries)
        if (DataBonusSummary* summary = followed.summary.Get()) out.push_back(summary);
    return out;
}

} // namespace Qorv
