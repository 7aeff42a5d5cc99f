/*
 * Execute stamps the current time on the weapon, and has to follow the shot, which may read the
 * previous time.
 */
#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IWeaponAction.h"

namespace Qorv {

/// The time of the use.
class WeaponUpdateTimer : public IWeaponAction {
public:
    explicit WeaponUpdateTimer(WeaponLogic* weapon) : weapon(weapon) {}
    void Execute() override { weapon->UpdateTimer(); }

private:
    WeaponLogic* weapon;
};

} // namespace Qorv
