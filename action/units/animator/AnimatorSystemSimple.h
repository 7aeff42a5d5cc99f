#pragma once

#include "action/units/animator/AnimatorSystem.h"

#include <glm/glm.hpp>

namespace Qorv {

/// The walker's version of AnimatorSystem (set up by the unit initializer): a 0.2 s "Hit" pulse,
/// "Dead" on death, "Speed" and, above speed 0.1, "Angle" of the flat movement, and aiming that
/// always turns the root.
class AnimatorSystemSimple : public AnimatorSystem {
protected:
    const char* HitParameter() const override { return "Hit"; }
    const char* DeathParameter() const override { return "Dead"; }
    void OnMovement(glm::vec3 direction, float speed) override;
    void OnAiming(glm::vec3 target) override;
};

} // namespace Qorv
