#pragma once

#include "core/IStatic.h"
#include "data/contracts/WeaponSlot.h"

#include <cstdint>

namespace Qorv {

/// The entity database service (StaticType::Entities): the designer assets of units, weapons and
/// shop items of the action editions.
class IEntitiesContainer : public virtual IStatic {
public:
    ~IEntitiesContainer() override = default;

    /// Id of the first weapon entity of that slot whose shop entity is selected; -1 when none is.
    virtual int32_t GetDefaultWeaponInSlot(WeaponSlot slot) = 0;
};

} // namespace Qorv
