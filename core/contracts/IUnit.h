#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A unit as the layers below the action core reach it: the game manager's list and its driven
/// unit, the scene portals. Every unit is the action core's IUnitController, which adds the
/// unit's brain, weapon carrier and numbers. Members in slot order.
class IUnit : public virtual ISender, public virtual ISubscriber {
public:
    ~IUnit() override = default;

    /// The unit's current movement speed.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    /// Whether the controller component is active.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// True for the unit driven on this device.
    virtual bool IsMine() const = 0;
    /// The unit's object (its transform).
    virtual Engine::SceneObject* Transform() const = 0;
    /// Display name of the unit's player.
    virtual std::string Name() const = 0;
    /// Team number.
    virtual int Team() const = 0;
    /// Sets the movement input directly (bots and touch drag): a bot's brain steers in world axes,
    /// x along world x and z along world z; each controller turns them into its own movement.
    virtual void SetAxis(float x, float z) = 0;
    /// Subscribes a listener to each of the unit's weapons.
    virtual void AddSubscriberToWeapons(ISubscriber* subscriber) = 0;
};

} // namespace Qorv
