#pragma once

#include "action/units/contracts/IIKController.h"
#include "action/units/contracts/IKType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIKReceiver.h"

#include <string>
#include <vector>

namespace Qorv {

class IIKElement;
class IModel;

/// Puts a character's limbs on its model's IK targets: at each IK pass of the animator on its
/// object, every element of its type is enabled (weights 1 on the target) while ikActive, else
/// given zero weights. It takes the elements of the model among its children when it starts and
/// of each model announced by Message::ModelInstantiated that has any. A reload request
/// (Message::AnimationRequest whose hand type is Reload, also one without a hand type) takes the
/// left hand off its targets for 3 seconds. Elements belong to their model: once it is destroyed
/// they are dropped.
class IKController : public SceneBehaviourBase, public IIKController, public Engine::IAnimatorIKReceiver {
public:
    /// "[IKController] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnIKPass(int layerIndex) override;

    /// The elements in use (empty once their model is gone).
    std::vector<IIKElement*> Elements();
    Engine::Animator* StateMachine() const { return animator.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, ikActive);
        // "type" names the component in a file entry.
        v.Field("ikType", type);
    }

    /// Designer fields: the animator (the own one when unset), whether the goals are followed, and
    /// the view whose elements are taken.
    Engine::Ref<Engine::Animator> animator;
    bool ikActive = false;
    IKType type = IKType::ThirdPerson;

protected:
    void OnStarted() override;

private:
    void TakeElements(IModel* model);
    Engine::Routine ReloadRoutine(int goal);

    std::vector<IIKElement*> elements;
    // The model the elements live in: they are its members, so they go with it.
    Engine::Ref<IModel> elementsOwner;
};

} // namespace Qorv
