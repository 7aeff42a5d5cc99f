#pragma once

#include "data/contracts/IBattleEntity.h"

namespace Qorv {

/// A unit as the entity database and the unit information window see it: a battle entity with a
/// primary weapon. The unit records of the action core implement it.
class IUnitEntity : public virtual IBattleEntity {
public:
    ~IUnitEntity() override = default;

    /// The unit's primary weapon, or nullptr when it has none.
    virtual IBattleEntity* PrimaryWeapon() = 0;
};

} // namespace Qorv
