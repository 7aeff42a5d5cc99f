#pragma once

#include "action/weapons/contracts/WeaponType.h"
#include "core/types/HitType.h"

namespace Qorv {

class IInventory;
class Settings;

/// A weapon object's set-up, as the weapon carrier drives it when it equips the weapon: the
/// carrier's inventory, a copy of the catalogue record's settings, the weapon kind and the hit,
/// then Init builds the weapon. Members in slot order.
class IWeaponInitializer {
public:
    virtual ~IWeaponInitializer() = default;

    virtual void SetInventory(IInventory* inventory) = 0;
    /// Takes a copy of the settings; nullptr keeps the settings it had.
    virtual void SetSettings(const Settings* settings) = 0;
    virtual void SetWeaponType(WeaponType type) = 0;
    virtual void SetHitType(HitType hit) = 0;
    virtual void Init() = 0;
};

} // namespace Qorv
