#pragma once

#include "core/bus/ISubscriber.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class IWeaponBehaviour;

/// A unit's weapon carrier. Members in slot order.
class IWeaponSwitcher : public virtual ISubscriber {
public:
    ~IWeaponSwitcher() override = default;

    virtual bool IsMine() const = 0;
    virtual IWeaponBehaviour* CurrentWeapon() const = 0;
    /// Takes a weapon object; true when taken.
    virtual bool GetWeapon(Engine::SceneObject* weapon, bool force) = 0;
};

} // namespace Qorv
