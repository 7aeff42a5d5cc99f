/*
 * Blinks a caption between red and white and closes the panel after a set time. OnEnabled starts
 * the blinking, while AfterShow schedules the closing through UpdateData, so neither waits for the
 * other.
 */
#include "editions/minor/tower/PanelNewTop.h"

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

void PanelNewTop::OnEnabled() {
    Window::OnEnabled();
    StartRoutine(Blinker(Engine::Ref<PanelNewTop>(this)));
}

Engine::Routine PanelNewTop::Blinker(Engine::Ref<PanelNewTop> self) {
    const Engine::UI::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::UI::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    while (true) {
        co_await Engine::WaitSeconds{0.4};
        // The Ref is read again after each wait because the panel can go away during it; that is
        // the loop's only exit.
        PanelNewTop* panel = self.Get();
        if (!panel) co_return;
        // Any colour but this exact red turns red, so a caption of another colour becomes red at
        // the first tick and white at the second.
        if (Engine::UI::Text* caption = panel->captionLabel.Get()) caption->SetColor(caption->GetColor() != red ? red : white);
    }
}

void PanelNewTop::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
}

} // namespace Qorv::ZINDLE
