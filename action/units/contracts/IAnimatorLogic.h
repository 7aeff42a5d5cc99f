#pragma once

#include "core/bus/MessageParameters.h"

#include <glm/glm.hpp>

namespace Qorv {

class AnimatorSystemBase;
class PController;

/// A rig's parameter set: what the animator system asks of the rig. Members in slot order.
class IAnimatorLogic {
public:
    virtual ~IAnimatorLogic() = default;

    virtual void Hit() = 0;
    virtual void Jump(int jumpState) = 0;
    virtual void Death() = 0;
    virtual void Respawn() = 0;
    virtual void Crouch(bool value) = 0;
    virtual void Reload(bool value) = 0;
    virtual void SetWeapon(int weapon) = 0;
    virtual void State(int state) = 0;
    virtual void Shoot(int state) = 0;
    virtual void Grenade(int state) = 0;
    virtual void Climb(bool enable, float direction) = 0;
    virtual void Aim(glm::vec3 point) = 0;
    virtual void Move(glm::vec3 direction, float speed) = 0;
    virtual void Init(AnimatorSystemBase* system, const MessageParameters& parameters) = 0;
    virtual void Init(PController* controller) = 0;
};

} // namespace Qorv
