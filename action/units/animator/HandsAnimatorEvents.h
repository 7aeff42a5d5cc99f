#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/IAnimationEventReceiver.h"

#include <string>

namespace Qorv {

class HandsAnimator;

/// Next to the hands' state machine: relays the animation events of the hands' clips (GetCage,
/// SetCage, DropCage, GetBolt, SetBolt, ToLeftHand, PlayWeaponAnimation with the event's text,
/// StartReload, EndReload) to the hands animator, logging the steps as it goes. Without a hands
/// animator the steps do nothing.
class HandsAnimatorEvents : public SceneBehaviourBase, public Engine::IAnimationEventReceiver {
public:
    void GetCage();
    void SetCage();
    void DropCage();
    void GetBolt();
    void SetBolt();
    void ToLeftHand();
    void PlayWeaponAnimation(const std::string& triggerName);
    void StartReload();
    void EndReload();

    /// Runs the step the event names; false for any other function.
    bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, handsAnimator); }

    /// Designer field.
    Engine::Ref<HandsAnimator> handsAnimator;

private:
    std::string Name() const;
};

} // namespace Qorv
