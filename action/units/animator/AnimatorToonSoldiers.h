#pragma once

#include "action/units/animator/AnimatorLogicBase.h"

namespace Qorv {

/// The parameter set of the toon soldiers (AnimatorLogicType::ToonSoldiers), the rig the unit
/// loaders give every unit: speed and direction, triggers for reload, hit and grenade, a random
/// death pose of five, jump phases, stance, shoot state and climbing; aiming turns the root.
class AnimatorToonSoldiers : public AnimatorLogicBase {
public:
    void Hit() override;
    void Jump(int jumpState) override;
    void Death() override;
    void Respawn() override;
    void Crouch(bool value) override;
    void Reload(bool value) override;
    void SetWeapon(int weapon) override;
    void State(int state) override;
    void Shoot(int state) override;
    void Grenade(int state) override;
    void Climb(bool enable, float direction) override;
    void Aim(glm::vec3 point) override;
    void Move(glm::vec3 direction, float speed) override;
    /// Also takes the turning rate: the first float of the parameters.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    using AnimatorLogicBase::Init;
};

} // namespace Qorv
