/*
 * Fills one weapon cell from its parameters and switches its toggle. Values are fetched by type,
 * so weapon, text and charge are each number 0 of their own type.
 */
#include "editions/shooter/battle/windows/ItemStackElement.h"

#include "data/contracts/IWeaponEntity.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void ItemStackElement::On(bool on) {
    if (Engine::UI::Toggle* mark = toggle.Get()) mark->SetIsOn(on);
}

void ItemStackElement::Initialize(const MessageParameters& parameters) {
    const IWeaponEntity* weapon = ExtensionMethods::Get<IWeaponEntity*>(parameters, 0);
    weaponId = weapon ? weapon->ID() : -1;
    // Without a weapon the picture is left as it was, while the number and charge below are still
    // set.
    if (Engine::UI::Image* picture = icon.Get(); picture && weapon)
        picture->SetSpritePath("Textures/ShopItems/" + weapon->Icon());
    On(false);
    if (Engine::UI::Text* title = itemNumberTitle.Get()) title->SetText(ExtensionMethods::Get<std::string>(parameters, 0));
    if (Engine::UI::Image* fill = charge.Get()) fill->SetFillAmount(ExtensionMethods::Get<float>(parameters, 0));
}

void ItemStackElement::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
