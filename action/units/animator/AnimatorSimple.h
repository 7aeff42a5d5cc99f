#pragma once

#include "action/units/animator/AnimatorLogicBase.h"

namespace Qorv {

/// A complete small parameter set that no AnimatorLogicType selects: speed and movement angle,
/// bools for crouch, reload and death, a 0.2 s "Hit" pulse run on the system, the jump trigger;
/// aiming turns the root.
class AnimatorSimple : public AnimatorLogicBase {
public:
    void Hit() override;
    void Jump(int jumpState) override;
    void Death() override;
    void Respawn() override;
    void Crouch(bool value) override;
    void Reload(bool value) override;
    void SetWeapon(int weapon) override;
    void Aim(glm::vec3 point) override;
    void Move(glm::vec3 direction, float speed) override;
    /// Also takes the turning rate: the first float of the parameters.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    using AnimatorLogicBase::Init;
};

} // namespace Qorv
