/*
 * Shows a bonus price for a limited time and takes over a further bonus while still open.
 * AfterShow stores the price, then UpdateData draws it and schedules the closing. Reaction passes
 * a later SetPage message back into AfterShow when the panel was already on screen.
 */
#include "editions/minor/tower/PanelBonusItem.h"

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

void PanelBonusItem::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    reward.Reset(ExtensionMethods::Get<IPrice*>(parameters, 0));
    UpdateData();
}

void PanelBonusItem::UpdateData() {
    if (IPrice* price = reward.Get()) {
        TowerParts::ShowPicture(bonusIcon.Get(), price->Icon(), ResourcesLoader());
        if (Engine::UI::Text* name = bonusName.Get()) {
            const std::string text = price->TextRight();
            if (text.empty()) Engine::Log::Error("Text Right for reward in PanelBonusItem is null or empty!", this);
            name->SetText(ExtensionMethods::Translate(text));
        }
    }
    // Stands outside the price check, so a panel shown without a price still closes; a showTime of
    // 2 gives Close(2.0f).
    Close(static_cast<float>(showTime));
}

void PanelBonusItem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Both values are read before the base handles the message, since that call may change whether
    // the panel is on screen or destroy it; *life is tested before the panel is used again.
    const bool wasOnScreen = OnScreen();
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::SetPage || !wasOnScreen) return;
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) AfterShow(parameters);
}

} // namespace Qorv::ZINDLE
