#pragma once

namespace Qorv {

/// One step of a weapon logic.
class IWeaponAction {
public:
    virtual ~IWeaponAction() = default;

    virtual void Execute() = 0;
};

} // namespace Qorv
