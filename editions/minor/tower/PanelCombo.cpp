/*
 * Shows a combo value and closes the panel after a countdown in seconds. AfterShow sets the value
 * and the counter before UpdateData starts the Wait routine, which uses both.
 */
#include "editions/minor/tower/PanelCombo.h"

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

void PanelCombo::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    comboValue = ExtensionMethods::Get<int32_t>(parameters, 0);
    counter = showTime;
    UpdateData();
}

void PanelCombo::UpdateData() {
    TowerParts::SetText(comboValueText.Get(), std::to_string(comboValue));
    // Without this stop a second combo would leave two routines lowering the same counter, and the
    // panel would close early.
    StopRoutine(countdown);
    countdown = StartRoutine(Wait(Engine::Ref<PanelCombo>(this)));
}

Engine::Routine PanelCombo::Wait(Engine::Ref<PanelCombo> self) {
    while (true) {
        co_await Engine::WaitSeconds{1.0};
        PanelCombo* panel = self.Get();
        if (!panel) co_return;
        // With showTime 9 the first eight ticks leave 8 down to 1 and rewrite the text, and the
        // ninth reaches 0 and closes; a showTime of 0 or less closes at the first tick.
        if (--panel->counter <= 0) {
            panel->Close(-1.0f);
            co_return;
        }
        TowerParts::SetText(panel->comboValueText.Get(), std::to_string(panel->comboValue));
    }
}

} // namespace Qorv::ZINDLE
