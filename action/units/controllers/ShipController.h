#pragma once

#include "action/units/controllers/StandaloneController.h"

namespace Engine {
class Rigidbody;
}

namespace Qorv {

/// A physics ship: in each physics step it turns towards the stick's direction (in world axes)
/// once it moves faster than 2, at its Turn setting, and thrusts forward with its Accelerate
/// setting while slower than its Speed setting. Without input it keeps its momentum. It hears the
/// per-axis form of Message::Axis.
class ShipController : public StandaloneController {
public:
    /// Stores the flag; the own unit becomes the game manager's current unit.
    void SetIsMine(bool value) { StoreIsMine(value); }
    IWeaponSwitcher* WeaponSwitcher() const override { return weaponSwitcher.Get(); }
    void SetWeaponSwitcher(IWeaponSwitcher* value) { weaponSwitcher.Reset(value); }

    std::string Description() const override;
    /// nullptr is refused with the error line "Subscriber is null! {description}".
    void AddSubscriber(ISubscriber* subscriber) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void OnPhysicsStep(float stepSeconds) override;

protected:
    void OnStarted() override;

private:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<IWeaponSwitcher> weaponSwitcher;
};

} // namespace Qorv
