#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"

namespace Qorv {

/// Strikes every collider within Scope of the muzzle point, once each, credited to the weapon's
/// performer.
class MeleeWeapon : public WeaponLogic {
public:
    void Perform() override;
};

} // namespace Qorv
