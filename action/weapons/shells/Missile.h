#pragma once

#include "action/weapons/shells/Shell.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Flies at its target (or the aim point) with a limited turn rate.
class Missile : public Shell {
public:
    void OnPhysicsStep(float stepSeconds) override;

private:
    glm::vec3 direction{0.0f};
};

} // namespace Qorv
