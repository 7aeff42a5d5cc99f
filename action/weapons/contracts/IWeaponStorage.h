#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The weapon records service (StaticType::WeaponStorage), as a key.
class IWeaponStorage : public virtual IStatic {
public:
    ~IWeaponStorage() override = default;
};

} // namespace Qorv
