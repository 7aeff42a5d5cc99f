#pragma once

#include "action/units/contracts/IAnimatorSubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"

#include <string>

namespace Qorv::ANIMATOR {

/// Hands shown only while a weapon is prepared and used: hidden from the start, shown with "State"
/// 1 when a weapon is prepared, "State" 2 when it is used, 0 idleDelay later and hidden again
/// deactivationDelay after that. Hiding stops every pulse, so a second use's pulse is cut short by
/// the first one's. The clip event OnMessageFromAnimation hides them too.
class AnimatorHands : public SceneBehaviourBase, public IAnimatorSubscriber, public Engine::IAnimationEventReceiver {
public:
    /// "[AnimatorHands] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// WeaponUsed: Use; WeaponPrepared: Prepare.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void Prepare();
    void Use();
    void OnMessageFromAnimation();
    bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animator);
        QORV_FIELD(v, idleDelay);
        QORV_FIELD(v, deactivationDelay);
    }

    /// Designer fields.
    Engine::Ref<Engine::Animator> animator;
    float idleDelay = 0.5f;
    float deactivationDelay = 0.5f;

protected:
    void OnStarted() override;

private:
    void SetState(int32_t value);
    Engine::Routine Idle();
};

} // namespace Qorv::ANIMATOR
