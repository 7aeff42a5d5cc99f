#pragma once

#include "action/weapons/shells/Shell.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Follows the points of its arc, then keeps thrusting along its own forward.
class Grenade : public Shell {
public:
    void OnPhysicsStep(float stepSeconds) override;
    int CurrentPoint() const { return currentPoint; }

private:
    glm::vec3 direction{0.0f};
    int currentPoint = 1;
};

} // namespace Qorv
