#pragma once

#include "action/units/contracts/INavigation.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Qorv {

/// A stand-in navigation service that finds no paths: bots head straight for their points.
class NavigationSystemAStar : public StaticBehaviour, public virtual INavigation {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Navigation; }
    /// Always empty.
    std::vector<glm::vec3> GetWay(glm::vec3 origin, glm::vec3 point, IAI* ai) override;
    /// Always -1; writes nothing.
    int GetWayNonAlloc(glm::vec3 origin, glm::vec3 point, IAI* ai, std::span<glm::vec3> way) override;
    /// As the mesh service's.
    glm::vec3 GetPoint(glm::vec3 point) override;
};

} // namespace Qorv
