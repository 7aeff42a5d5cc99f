#pragma once

#include "action/units/animator/AnimatorLogicBase.h"

namespace Qorv {

/// The parameter set of the rifle rig (AnimatorLogicType::RifleAnimsetPro): movement as input
/// magnitude and angles, aim as a horizontal angle; the root is turned by the rig itself.
/// Its hit sets "IsHit1" false (and nothing here sets it true): whether a hit shows on this rig
/// is left to its controller asset.
class AnimatorAnimsetPro : public AnimatorLogicBase {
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
    /// Also keeps the system's aiming point.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    using AnimatorLogicBase::Init;

private:
    Engine::Ref<Engine::SceneObject> aimingPoint;
};

} // namespace Qorv
