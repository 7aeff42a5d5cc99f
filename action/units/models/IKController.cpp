/*
 * Feeds a model's IK elements to the animator and takes the left hand off the weapon during a
 * reload. The elements are plain pointers into the model, so they are used through Elements, which
 * first checks that the model still exists. The reload routine only switches elements off and on;
 * the next OnIKPass carries that to the animator.
 */
#include "action/units/models/IKController.h"

#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/contracts/IIKElement.h"
#include "action/units/contracts/IModel.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

// The left hand lets go of the weapon this long while the magazine is changed.
static constexpr float ReloadSeconds = 3.0f;
static constexpr int LeftHand = static_cast<int>(Engine::AvatarIKGoal::LeftHand);

std::string IKController::Description() const {
    return "[IKController] " + (Owner() ? Owner()->Name() : std::string());
}

void IKController::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

std::vector<IIKElement*> IKController::Elements() {
    if (elementsOwner.Expired()) {
        elements.clear();
        elementsOwner.Reset();
    }
    return elements;
}

void IKController::TakeElements(IModel* model) {
    // A model with no elements at all leaves the current set in use; otherwise the set is
    // replaced, even if nothing matches the type.
    if (!model || model->IKElements().empty()) return;
    elements = model->GetIKByType(type);
    elementsOwner.Reset(model);
}

void IKController::OnStarted() {
    if (!animator.Get()) animator.Reset(Owner()->GetComponent<Engine::Animator>());
    TakeElements(Owner()->GetComponentInChildren<IModel>(true));
}

void IKController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::AnimationRequest) {
        Engine::Log::Info("AnimationRequest", Owner());
        if (ExtensionMethods::Get<HandsAnimationType>(parameters, 0) == HandsAnimationType::Reload && IsActiveAndEnabled())
            StartRoutine(ReloadRoutine(LeftHand));
    } else if (message == Qorv::Message::ModelInstantiated) {
        Engine::Log::Info("ModelInstantiated", Owner());
        TakeElements(ExtensionMethods::Get<IModel*>(parameters, 0));
    }
}

void IKController::OnIKPass(int) {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    // Elements are called even while ikActive is false, so that they clear their weights.
    for (IIKElement* element : Elements()) element->Enable(a, ikActive);
}

Engine::Routine IKController::ReloadRoutine(int goal) {
    for (IIKElement* element : Elements())
        if (element->Goal() == goal) element->SetActive(false);
    co_await Engine::WaitSeconds{ReloadSeconds};
    // The elements are asked for again because the model may have been destroyed or replaced
    // during the wait, and the earlier pointers with it.
    for (IIKElement* element : Elements())
        if (element->Goal() == goal) element->SetActive(true);
}

} // namespace Qorv
