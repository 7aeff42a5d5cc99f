#pragma once

#include "action/weapons/aiming/AimingSystemBase.h"

namespace Qorv {

/// Turns a part of a unit (a turret) towards the target its controller names. While the target
/// lies under MaxAngle off the body's facing about axis, the part turns towards it and the
/// subscribers (the weapon) hear Message::Targetting [target] once per change of target;
/// otherwise the part turns back to rest and they hear Targetting without a target.
///
/// Reactions: Destroy disables the system, Respawn enables it, Targetting [transform] sets the
/// target (none clears it). When it starts it subscribes to the controller and to the hit points
/// system on the controller's object and adds the weapon behaviour to its subscribers.
///
/// Designer fields after the base's: controller (the object of the unit's controller),
/// weaponBehavior (the object of the weapon behaviour).
class AimingSystemAuto : public AimingSystemBase {
public:
    /// Beyond this many degrees off the body's facing the target is not aimed at.
    static constexpr float MaxAngle = 30.0f;

    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> controller;
    Engine::Ref<Engine::SceneObject> weaponBehavior;

    void DeclareFields(Engine::FieldVisitor& v) {
        AimingSystemBase::DeclareFields(v);
        QORV_FIELD(v, controller);
        QORV_FIELD(v, weaponBehavior);
    }

    /// The body becomes the reference and the system's own object the part that turns.
    void Init(Engine::SceneObject* body);
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The target last announced, or nullptr.
    Engine::SceneObject* PriorTarget() const { return priorTarget.Get(); }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void Announce(Engine::SceneObject* announced);

    Engine::Ref<Engine::SceneObject> priorTarget;
};

} // namespace Qorv
