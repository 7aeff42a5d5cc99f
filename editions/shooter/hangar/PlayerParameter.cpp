/*
 * Turns messages of the UI service into the text and fill of one bar. The object subscribes when
 * it starts and unsubscribes when it is destroyed; in between, Reaction either redraws the numbers
 * or passes to ShowWeaponName, which looks up the selected weapon afresh for each caption.
 */
#include "editions/shooter/hangar/PlayerParameter.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/ItemShopType.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/WeaponSlot.h"
#include "editions/shooter/EntityTitle.h"

#include <cmath>
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

void PlayerParameter::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void PlayerParameter::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PlayerParameter::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    switch (message) {
    case Qorv::Message::ParameterChanged: {
        if (Get<SettingName>(parameters, 0) != setting) break;
        // The index counts values of the requested type, so float 0 is the current value that
        // follows the setting.
        const float current = std::floor(Get<float>(parameters, 0));
        const float maximum = std::floor(Get<float>(parameters, 1));
        if (Engine::UI::Text* text = valueCurrent.Get())
            text->SetText(std::to_string(static_cast<long long>(current)) + ExtensionMethods::Suffix(setting));
        if (Engine::UI::Text* text = valueMax.Get()) text->SetText(std::to_string(static_cast<long long>(maximum)));
        // The fill uses the floored numbers and so agrees with the texts: 49.9 of 100.5 gives 49 /
        // 100 = 0.49. A maximum below 1 floors to 0 and leaves the bar empty instead of dividing
        // by zero.
        if (Engine::UI::Image* bar = filler.Get()) bar->SetFillAmount(maximum > 0.0f ? current / maximum : 0.0f);
        break;
    }
    case Qorv::Message::WeaponUsed:
        // Any slot other than Primary is looked up as the secondary weapon.
        if (setting == SettingName::Cage) ShowWeaponName(Get<WeaponSlot>(parameters, 0) == WeaponSlot::Primary);
        break;
    case Qorv::Message::ToBattle: ShowWeaponName(true); break;
    default: break;
    }
}

void PlayerParameter::ShowWeaponName(bool primary) {
    Engine::UI::Text* caption = key.Get();
    if (!caption) return;
    auto* entities = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities);
    IShopEntity* selected =
        entities ? entities->GetSelectedWeapon(primary ? ItemShopType::ItemPrimary : ItemShopType::ItemSecondary) : nullptr;
    caption->SetText(selected ? EntityTitle(selected) : std::string("Weapon"));
}

} // namespace Qorv::UI
