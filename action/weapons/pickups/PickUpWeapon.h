#pragma once

#include "action/weapons/pickups/PickUpBase.h"

namespace Qorv {

/// A weapon on the ground: the weapon carrier of the unit that touches or uses it takes it (and
/// the unit's inventory may refuse it).
class PickUpWeapon : public PickUpBase {
public:
    /// The carrier (IWeaponSwitcher) on the collider's object takes this object, with force; false
    /// without a carrier or when it refuses.
    bool Interact(Engine::Collider& other, bool force) override;
    /// The same without force.
    bool Interact(Engine::Collider& other) override { return Interact(other, false); }
    using PickUpBase::Interact;
};

} // namespace Qorv
