/*
 * Turns weapon messages and clip events into hand animation, and moves weapon parts between the
 * weapon and the hands. A ModelInstantiated message fills weaponModel, and the later reload steps
 * look the weapon and its modules up afresh, so a model swapped halfway through a reload is the
 * one the next step acts on. GetCage and GetBolt pass a hand point to the module, SetCage and
 * SetBolt pass a null point to send the part home, and EndReload closes the sequence with the
 * weapon back at the right point.
 */
#include "action/units/animator/HandsAnimator.h"

#include "action/units/animator/AnimatorMath.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/IModule.h"
#include "action/units/contracts/IModulesController.h"
#include "action/units/contracts/IWeaponModel.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

std::string HandsAnimator::Description() const { return Owner() ? Owner()->Name() : std::string(); }

void HandsAnimator::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void HandsAnimator::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::ModelInstantiated) {
        IWeaponModel* next = ExtensionMethods::Get<IWeaponModel*>(parameters, 0);
        // The reference is replaced before the checks below, so a null model clears the current
        // weapon. A model without a controller still becomes current, while the hands keep their
        // previous controller and offset.
        weaponModel.Reset(next);
        if (!next) return;
        auto controller = next->SharedController();
        if (!controller) return;
        if (auto* hands = animator.Get()) hands->SetController(std::move(controller));
        if (auto* carrier = model.Get()) {
            carrier->SetLocalPosition(next->ParentPosition());
            carrier->SetLocalRotation(AnimatorMath::FromEuler(next->ParentEulerAngles()));
        }
    } else if (message == Qorv::Message::AnimationRequest) {
        // A request without a hand type (the weapon's reload) reads as Reload, value 0.
        Play(ExtensionMethods::Get<HandsAnimationType>(parameters, 0));
    }
}

void HandsAnimator::Play(HandsAnimationType type) {
    if (auto* hands = animator.Get()) hands->SetTrigger(ToString(type));
}

// Follows weapon, modules controller and slot in turn; a gap at either of the first two gives
// nullptr, which the callers take as nothing to do.
IModule* HandsAnimator::Module(ModuleSlot slot) const {
    auto* weapon = weaponModel.Get();
    IModulesController* modules = weapon ? weapon->ModulesController() : nullptr;
    return modules ? modules->GetModule(slot) : nullptr;
}

void HandsAnimator::GetCage() {
    IModule* cage = Module(ModuleSlot::Cage);
    if (!cage) return;
    Engine::SceneObject* point = cagePoint.Get();
    if (point) {
        if (cage->MovePointToModule()) {
            if (const Engine::SceneObject* part = cage->CurrentTransform()) {
                point->SetPosition(part->Position());
                point->SetRotation(part->Rotation());
            }
        }
        // Applied after the world pose above, so when both are present the pattern's local pose
        // wins.
        if (const Engine::SceneObject* pattern = cage->HandPointPattern()) {
            point->SetLocalPosition(pattern->LocalPosition());
            point->SetLocalRotation(pattern->LocalRotation());
        }
    }
    // The magazine follows the hand; without a cage point it goes home to the weapon.
    cage->PutIntoPoint(point);
}

void HandsAnimator::SetCage() {
    if (IModule* cage = Module(ModuleSlot::Cage)) cage->PutIntoPoint(nullptr);
}

void HandsAnimator::DropCage() {
    IModule* cage = Module(ModuleSlot::Cage);
    if (!cage) return;
    // The check keeps a repeated drop event from adding a second body to the same part.
    if (Engine::SceneObject* part = cage->CurrentTransform(); part && !part->GetComponent<Engine::Rigidbody>())
        part->AddComponent<Engine::Rigidbody>();
}

void HandsAnimator::GetBolt() {
    IModule* bolt = Module(ModuleSlot::Bolt);
    if (!bolt) return;
    Engine::SceneObject* point = boltPoint.Get();
    // The point is first moved onto the bolt's present pose, so that the hand takes hold of it
    // where it is. Without a bolt point the module gets nullptr, just as in SetBolt.
    if (point) {
        if (const Engine::SceneObject* part = bolt->CurrentTransform()) {
            point->SetPosition(part->Position());
            point->SetRotation(part->Rotation());
        }
    }
    bolt->PutIntoPoint(point);
}

void HandsAnimator::SetBolt() {
    if (IModule* bolt = Module(ModuleSlot::Bolt)) bolt->PutIntoPoint(nullptr);
}

void HandsAnimator::ToLeftHand() {
    auto* weapon = weaponModel.Get();
    Engine::SceneObject* left = leftPoint.Get();
    Engine::SceneObject* object = weapon ? weapon->Transform() : nullptr;
    if (!object || !left) return;
    // The weapon stays where it is in the world and follows the left hand from now on.
    const glm::vec3 position = object->Position();
    // Both values have to be read before SetParent, because a world pose depends on the parent. If
    // parenting fails, the pose is left untouched.
    const glm::quat rotation = object->Rotation();
    if (!object->SetParent(left)) return;
    object->SetPosition(position);
    object->SetRotation(rotation);
}

void HandsAnimator::PlayWeaponAnimation(const std::string& triggerName) {
    auto* weapon = weaponModel.Get();
    if (Engine::Animator* own = weapon ? weapon->Animator() : nullptr) own->SetTrigger(triggerName);
}

// The response is sent before the weapon and its parts are put back. Bolt and magazine are
// returned here even if the clip has already done so, which covers a clip that lacks those events.
void HandsAnimator::EndReload() {
    Event(Qorv::Message::AnimationResponse, {AnimationType::Reload});
    if (auto* weapon = weaponModel.Get()) weapon->SetParent(rightPoint.Get(), ModelPointType::FirstPerson);
    SetBolt();
    SetCage();
}

} // namespace Qorv
