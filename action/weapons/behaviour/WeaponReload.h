/*
 * Execute starts the logic's reload through a borrowed pointer, so the weapon must outlive the
 * action.
 */
#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IWeaponAction.h"

namespace Qorv {

/// A reload.
class WeaponReload : public IWeaponAction {
public:
    explicit WeaponReload(WeaponLogic* weapon) : weapon(weapon) {}
    void Execute() override { weapon->Reload(); }

private:
    WeaponLogic* weapon;
};

} // namespace Qorv
