#pragma once

namespace Qorv {

class IDamageHandler;

/// A player's battle data (an outside component). Members in slot order.
class IPlayerData {
public:
    virtual ~IPlayerData() = default;

    virtual int ID() const = 0;
    virtual int Weapon() const = 0;
    virtual void SetWeapon(int value) = 0;
    virtual IDamageHandler* DamageHandler() const = 0;
    virtual void Suicide() = 0;
};

} // namespace Qorv
