/*
 * Fills one reward row from a price: picture, caption and amount. The reward's resource type
 * decides which of two amount displays is used, and the other is hidden.
 */
#include "editions/idle_merge/progression/ItemLevelUpAwardTessarks.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "data/prices/ReferencePrice.h"
#include "engine/World.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void ItemLevelUpAwardTessarks::Initialize(const MessageParameters& parameters) {
    ReferencePrice* reward = ExtensionMethods::Get<ReferencePrice*>(parameters, 0);
    // Stored before the null check, so a call without a reward also clears the previous one; the
    // texts and the picture then stay as they were.
    price.Reset(reward);
    id = ExtensionMethods::Get<int>(parameters, 0);
    if (!reward) return;
    iconPath = reward->Icon();
    UI::ShowPicture(*this, icon.Get(), iconPath);
    const double amount = reward->GetAmount(Payer());
    const std::string none = ExtensionMethods::Translate("none");
    const bool resource = reward->ResourceType() == ReferenceType::Resources;
    if (resource) {
        // With an amount of 3 a resource shows the formatted number alone, while another kind
        // shows it with "+" in front.
        if (Engine::UI::Text* label = amountText.Get())
            label->SetText(amount > 0.0 ? ExtensionMethods::ToFormatNumber(amount) : none);
    } else if (Engine::UI::Text* label = specialAmountText.Get()) {
        label->SetText(amount > 0.0 ? "+" + ExtensionMethods::ToFormatNumber(amount) : none);
    }
    // Both displays are set at each call, so a row filled again with another kind of reward
    // switches over fully.
    if (Engine::SceneObject* place = specialAmountPlace.Get()) place->SetActive(!resource);
    if (Engine::UI::Text* label = amountText.Get()) label->Owner()->SetActive(resource);
    if (Engine::UI::Text* label = awardNameText.Get()) label->SetText(ExtensionMethods::Translate(reward->TextLeft()));
}

void ItemLevelUpAwardTessarks::DestroySelf() {
    // Destroys the owning scene object and so the whole row, not just this component.
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
