/*
 * Offers the weapon's own object to the weapon carrier of whoever touches or uses it, and passes
 * the carrier's answer back to the base class, which acts on it.
 */
#include "action/weapons/pickups/PickUpWeapon.h"

#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;
using ExtensionMethods::Detail::ArgumentText;

bool PickUpWeapon::Interact(Engine::Collider& other, bool force) {
    // Looks only on the collider's own object, whereas PickUpBonus searches the children too.
    auto* switcher = other.Owner()->GetComponent<IWeaponSwitcher>();
    if (!switcher) return false;
    Engine::Log::Info(Format("[{0}] Interact: [{1}], Force: [{2}]", FormatString(Name(), "color:green"),
                             FormatString(other.Name(), "color:cyan"), FormatString(ArgumentText(force), "color:white")),
                      this);
    return switcher->GetWeapon(Owner(), force);
}

} // namespace Qorv
