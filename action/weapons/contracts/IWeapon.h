#pragma once

namespace Qorv {

/// A weapon's logic.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual void Use() = 0;
    virtual void UpdateTimer() = 0;
};

} // namespace Qorv
