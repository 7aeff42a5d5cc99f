#pragma once

#include "data/contracts/WeaponSlot.h"

#include <cstdint>

namespace Qorv {

/// The default weapon of each slot, as the profile reads it from the entity database
/// (StaticType::Entities). The database's full contract (IEntitiesContainer) is the action core's.
class IDefaultWeapons {
public:
    virtual ~IDefaultWeapons() = default;
    /// Id of the first weapon entity of that slot whose shop entity is selected; -1 when none is.
    virtual int32_t GetDefaultWeaponInSlot(WeaponSlot slot) = 0;
};

} // namespace Qorv
