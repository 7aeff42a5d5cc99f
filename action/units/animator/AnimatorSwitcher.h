#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/contracts/WeaponClass.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Qorv {

/// Sets the weapon-class parameter of the rig in its children when the equipped weapon changes:
/// on its message (set by the designer or Init) it takes the first WeaponClass of the payload
/// (None is ignored), shows its object and, one frame after the state machine is ready, sets the
/// int parameter. A change that comes while it still waits replaces the one before, so only the
/// last class is set. While its object is active it hears the entity database.
class AnimatorSwitcher : public SceneBehaviourBase, public virtual ISubscriber {
public:
    /// "[AnimatorSwitcher] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Stores both and finds the state machine.
    void Init(Qorv::Message value, const std::string& parameter);
    Qorv::Message Message() const { return message; }
    void SetMessage(Qorv::Message value) { message = value; }
    Engine::Animator* StateMachine() const { return animator.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, message);
        QORV_FIELD(v, weaponParameter);
    }

    /// Designer fields.
    Qorv::Message message = Qorv::Message::None;
    std::string weaponParameter = "WeaponClass";

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FindAnimator();
    Engine::Routine SetWhenReady(WeaponClass weaponClass);

    Engine::Ref<Engine::Animator> animator;
    Engine::RoutineHandle animatorRoutine;
};

} // namespace Qorv
