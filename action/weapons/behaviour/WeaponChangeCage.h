/*
 * Execute takes one cartridge through ChangeCage, which may start a reload; the weapon pointer is
 * borrowed and must stay valid.
 */
#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IWeaponAction.h"

namespace Qorv {

/// One cartridge less.
class WeaponChangeCage : public IWeaponAction {
public:
    explicit WeaponChangeCage(WeaponLogic* weapon) : weapon(weapon) {}
    void Execute() override { weapon->ChangeCage(); }

private:
    WeaponLogic* weapon;
};

} // namespace Qorv
