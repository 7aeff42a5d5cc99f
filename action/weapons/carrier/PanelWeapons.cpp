/*
 * Adds one battle item to the UI for each weapon it learns of. Weapons arrive in two ways, from
 * the current unit at start and from WeaponChase messages afterwards, and both end in the
 * WeaponChase method, which drops repeats.
 */
#include "action/weapons/carrier/PanelWeapons.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IGameManager.h"
#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv {

void PanelWeapons::OnStarted() {
    // Subscribing alone would miss a weapon equipped before this panel started, so the current one
    // is fetched below. A missing manager, unit, carrier or weapon simply adds no item.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    auto* manager = ExtensionsBase::Instance<IGameManager>(Qorv::StaticType::GameManager);
    IUnit* unit = manager ? manager->Current() : nullptr;
    Engine::SceneObject* unitObject = unit ? unit->Transform() : nullptr;
    auto* carrier = unitObject ? unitObject->GetComponent<IWeaponSwitcher>() : nullptr;
    if (IWeaponBehaviour* current = carrier ? carrier->CurrentWeapon() : nullptr) WeaponChase(current);
}

void PanelWeapons::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelWeapons::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::WeaponChase) return;
    // The entity database announces entities under the same message: those carry no weapon.
    if (auto* weapon = ExtensionMethods::Get<IWeaponBehaviour*>(parameters, 0)) WeaponChase(weapon);
}

void PanelWeapons::WeaponChase(IWeaponBehaviour* weapon) {
    if (!weapon) return;
    // References to destroyed weapons are removed first, so the list does not keep growing as
    // weapons come and go.
    std::erase_if(weapons, [](const Engine::Ref<IWeaponBehaviour>& shown) { return !shown; });
    if (std::any_of(weapons.begin(), weapons.end(), [weapon](const auto& shown) { return shown.Get() == weapon; }))
        return;
    // Recorded before the item is created, so a repeated announcement of this weapon stops at the
    // check above.
    weapons.emplace_back(weapon);
    Engine::SceneObject* parent = root.Get() ? root.Get() : Owner();
    ExtensionMethods::Create(UIItemType::ItemWeaponBattle, parent, {weapon});
}

} // namespace Qorv
