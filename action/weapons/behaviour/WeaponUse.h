/*
 * Execute calls the virtual Perform, so the weapon's concrete class decides what the shot does.
 */
#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IWeaponAction.h"

namespace Qorv {

/// The kind's shot.
class WeaponUse : public IWeaponAction {
public:
    explicit WeaponUse(WeaponLogic* weapon) : weapon(weapon) {}
    void Execute() override { weapon->Perform(); }

private:
    WeaponLogic* weapon;
};

} // namespace Qorv
