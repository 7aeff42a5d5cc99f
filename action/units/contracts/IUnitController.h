#pragma once

#include "core/contracts/IUnit.h"

namespace Qorv {

class IAI;
class ISettingsContainer;
class IWeaponSwitcher;

/// A unit's controller as the rest of the action core reaches it: the player's input, a bot's
/// brain and the network all drive a unit through it. What the layers below see of it (speed,
/// team, transform, input) is IUnit's; the members here are the action core's own. Members in
/// slot order.
class IUnitController : public virtual IUnit {
public:
    ~IUnitController() override = default;

    /// The unit's bot brain, or nullptr.
    virtual IAI* AI() const = 0;
    virtual void SetAI(IAI* value) = 0;
    /// The unit's weapon carrier, or nullptr.
    virtual IWeaponSwitcher* WeaponSwitcher() const = 0;
    /// The holder of the unit's numbers.
    virtual ISettingsContainer* SettingsContainer() = 0;
};

} // namespace Qorv
