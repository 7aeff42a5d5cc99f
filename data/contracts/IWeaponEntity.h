#pragma once

#include "data/contracts/IBattleEntity.h"
#include "data/contracts/WeaponClass.h"
#include "data/contracts/WeaponSlot.h"

#include <string>

namespace Qorv {

/// A weapon as the entity database, the shop and the weapon stack see it.
class IWeaponEntity : public virtual IBattleEntity {
public:
    ~IWeaponEntity() override = default;

    /// Text id of the weapon.
    virtual const std::string& Id() const = 0;
    virtual Qorv::WeaponClass WeaponClass() const = 0;
    /// The slot the weapon takes.
    virtual WeaponSlot Slot() const = 0;
};

} // namespace Qorv
