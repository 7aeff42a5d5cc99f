#pragma once

#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/contracts/IAnimatorProcessor.h"
#include "action/units/contracts/IAnimatorSender.h"
#include "action/units/contracts/IAnimatorSubscriber.h"
#include "action/units/contracts/ModuleSlot.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

#include <string>

namespace Engine {
class Animator;
class SceneObject;
}

namespace Qorv {

class IModule;
class IWeaponModel;

/// The first-person hands: they take over the animation controller of the weapon model shown in
/// them, play hand animations by trigger (the HandsAnimationType's name), and run the reload steps
/// the hands' clips call through HandsAnimatorEvents: the magazine (Cage module) into the hand,
/// dropped or put back, the bolt worked, the weapon moved to the left hand and back. EndReload
/// reports Message::AnimationResponse [AnimationType::Reload] to the subscribers. Steps whose
/// weapon model or module is missing do nothing.
class HandsAnimator : public SceneBehaviourBase,
                      public SubscriberSender,
                      public IAnimatorProcessor,
                      public IAnimatorSender,
                      public IAnimatorSubscriber {
public:
    /// The object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// ModelInstantiated: the first weapon model becomes the current one (its controller and hand
    /// offset are taken when it has a controller); AnimationRequest: Play of the first
    /// HandsAnimationType (Reload for a request that carries none).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Sets the trigger named after the type, when the hands have a state machine.
    void Play(HandsAnimationType type);

    void GetCage();
    void SetCage();
    void DropCage();
    void GetBolt();
    void SetBolt();
    void ToLeftHand();
    void PlayWeaponAnimation(const std::string& triggerName);
    void StartReload() {}
    void EndReload();

    IWeaponModel* WeaponModel() const { return weaponModel.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, model);
        QORV_FIELD(v, cagePoint);
        QORV_FIELD(v, boltPoint);
        QORV_FIELD(v, rightPoint);
        QORV_FIELD(v, leftPoint);
    }

    /// Designer fields: the hands' state machine, the transform that carries the hands model and
    /// the hand points.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> model;
    Engine::Ref<Engine::SceneObject> cagePoint;
    Engine::Ref<Engine::SceneObject> boltPoint;
    Engine::Ref<Engine::SceneObject> rightPoint;
    Engine::Ref<Engine::SceneObject> leftPoint;

private:
    IModule* Module(ModuleSlot slot) const;

    Engine::Ref<IWeaponModel> weaponModel;
};

} // namespace Qorv
