#pragma once

#include "action/units/animator/AnimatorLogicBase.h"

namespace Engine {
class Animation;
}

namespace Qorv {

/// The parameter set of models played by the older clip player (AnimatorLogicType::Animation):
/// "run" above speed 0.5, "walk" up to it, "idle" at 0, played only when the speed changes
/// (the remembered speed starts at 0); aiming turns the root as seen from the controller.
class AnimatorAnimation : public AnimatorLogicBase {
public:
    void Aim(glm::vec3 point) override;
    void Move(glm::vec3 direction, float speed) override;
    /// Takes the clip player (the first one of the parameters), the controller and the turning rate.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    using AnimatorLogicBase::Init;

    Engine::Animation* ClipPlayer() const { return clipPlayer.Get(); }
    float OldSpeed() const { return oldSpeed; }

private:
    Engine::Ref<Engine::Animation> clipPlayer;
    float oldSpeed = 0.0f;
};

} // namespace Qorv
