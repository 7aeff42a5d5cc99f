#pragma once

#include "core/IStatic.h"

namespace Qorv {

class IWeaponData;

/// The weapon records service (StaticType::WeaponStorage).
class IWeaponStorage : public virtual IStatic {
public:
    ~IWeaponStorage() override = default;

    /// The catalogue record of a weapon id, or nullptr. Shell requests from peers take their
    /// numbers from it instead of trusting the numbers sent. The neutral default knows no record.
    virtual IWeaponData* GetWeaponData(int /*id*/) { return nullptr; }
};

} // namespace Qorv
