#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"

namespace Qorv {

/// Casts a ray from the muzzle towards the main camera's aim point, spread by the dispersion.
class RayWeapon : public WeaponLogic {
public:
    void Perform() override;
};

} // namespace Qorv
