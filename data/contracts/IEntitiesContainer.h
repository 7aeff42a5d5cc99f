#pragma once

#include "core/IStatic.h"
#include "data/contracts/WeaponSlot.h"

#include <cstdint>

namespace Qorv {

class IWeaponEntity;

/// The entity database service (StaticType::Entities): the designer assets of units, weapons and
/// shop items of the action editions.
class IEntitiesContainer : public virtual IStatic {
public:
    ~IEntitiesContainer() override = default;

    /// Id of the first weapon entity of that slot whose shop entity is selected; -1 when none is.
    virtual int32_t GetDefaultWeaponInSlot(WeaponSlot slot) = 0;
    /// The weapon entity of an id, or nullptr (the database's stand-ins answer none).
    virtual IWeaponEntity* GetWeaponByID(int32_t /*id*/) { return nullptr; }
};

} // namespace Qorv
