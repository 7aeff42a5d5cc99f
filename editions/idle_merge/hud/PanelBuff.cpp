/*
 * Looks up one bonus summary at start and redraws the badge on each change notice from it. One
 * direct call draws the value held at the start, so the badge does not wait for a first notice.
 */
#include "editions/idle_merge/hud/PanelBuff.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "engine/SceneObject.h"

namespace Qorv {

void PanelBuff::OnStarted() {
    if (!ExtensionsBase::Exists(StaticType::SummaryInfo)) return;
    auto* info = ExtensionsBase::Instance<ISummaryInfo>(StaticType::SummaryInfo);
    DataBonusSummary* found = info ? info->GetSummary(settingName) : nullptr;
    if (!found) return;
    summary.Reset(found);
    const Engine::Ref<PanelBuff> self(this);
    changes = found->OnChanged.Connect([self] {
        if (PanelBuff* panel = self.Get()) panel->UpdateInfo();
    });
    UpdateInfo();
}

void PanelBuff::UpdateInfo() {
    DataBonusSummary* followed = summary.Get();
    if (!followed) return;
    const float bonus = followed->Bonus();
    // Visibility goes by the exact bonus while the text is rounded: at 1.004 the badge is shown,
    // though Round(bonus, 2) gives 1.
    Owner()->SetActive(bonus > 1.0f);
    if (Engine::UI::Text* text = value.Get())
        text->SetText(ExtensionMethods::Format("x{0}", ExtensionMethods::Round(bonus, 2)));
}

} // namespace Qorv
