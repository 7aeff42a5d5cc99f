#pragma once

#include "action/units/animator/AnimatorLogicBase.h"

#include <cstdint>

namespace Qorv {

/// The parameter set of the simple pack (AnimatorLogicType::SimplePack): one float "Speed_f",
/// sent only when the speed changes (the remembered speed starts at 0); aiming turns the root as
/// seen from the controller's position.
class AnimatorSimplePack : public AnimatorLogicBase {
public:
    void Aim(glm::vec3 point) override;
    void Move(glm::vec3 direction, float speed) override;
    /// Takes the controller (the first unit controller of the parameters) and the turning rate.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    using AnimatorLogicBase::Init;

    /// The last speed sent.
    float OldSpeed() const { return oldSpeed; }

private:
    float oldSpeed = 0.0f;
    int32_t speedHash = 0;
};

} // namespace Qorv
