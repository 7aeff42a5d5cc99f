#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv {

/// Computes a ballistic arc on Prepare and launches a shell along it.
class GrenadeLauncher : public WeaponLogic {
public:
    GrenadeLauncher() : trajectory(12, glm::vec3(0.0f)) {}
    void Prepare() override;
    void Perform() override;
    const std::vector<glm::vec3>& Trajectory() const { return trajectory; }

private:
    std::vector<glm::vec3> trajectory;
};

} // namespace Qorv
