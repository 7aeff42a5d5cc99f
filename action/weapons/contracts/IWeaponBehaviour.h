/*
 * Joins a weapon's record, its settings and its place in the scene behind one interface. It both
 * sends and receives bus messages and carries a team, so a unit's weapon carrier, IWeaponSwitcher,
 * can hand out the current weapon without knowing its class.
 */
#pragma once

#include "action/weapons/contracts/ITeam.h"
#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class ISettingsContainer;
class IWeaponData;

/// A wielded weapon. Members in slot order.
class IWeaponBehaviour : public virtual ISender, public virtual ISubscriber, public virtual ITeam {
public:
    ~IWeaponBehaviour() override = default;

    virtual IWeaponData* WeaponData() const = 0;
    virtual void SetWeaponData(IWeaponData* value) = 0;
    virtual ISettingsContainer* SettingsContainer() = 0;
    /// The id hits are reported under.
    virtual int PerformerId() const = 0;
    virtual void SetPerformerId(int value) = 0;
    virtual void SetParent(Engine::SceneObject* parent, bool worldPositionStays) = 0;
    virtual void AddSubscriberToWeapon(ISubscriber* subscriber) = 0;
    virtual void Refresh() = 0;
    virtual void SetActive(bool value) = 0;
};

} // namespace Qorv
