#pragma once

#include "core/registry/IStatic.h"

#include <string>

namespace Qorv {

class IWeaponData;

/// The weapon records service (StaticType::WeaponStorage).
class IWeaponStorage : public virtual IStatic {
public:
    ~IWeaponStorage() override = default;

    /// The record of the weapon whose template object has that name, or nullptr (logged) when
    /// there is none.
    virtual IWeaponData* GetSettings(const std::string& name) = 0;

    /// The catalogue record of a weapon id, or nullptr. Shell requests from peers take their
    /// numbers from it instead of trusting the numbers sent. The neutral default knows no record.
    virtual IWeaponData* GetWeaponData(int /*id*/) { return nullptr; }
};

} // namespace Qorv
