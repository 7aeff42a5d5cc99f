#pragma once

#include "core/registry/IStatic.h"

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Qorv {

class IAI;

/// The navigation service: paths over the navigation mesh on behalf of a bot brain. Members in slot order.
class INavigation : public virtual IStatic {
public:
    ~INavigation() override = default;

    /// The corners of a path from origin to point; empty when there is none.
    virtual std::vector<glm::vec3> GetWay(glm::vec3 origin, glm::vec3 point, IAI* ai) = 0;
    /// Writes the corners into the caller's buffer; gives how many it wrote.
    virtual int GetWayNonAlloc(glm::vec3 origin, glm::vec3 point, IAI* ai, std::span<glm::vec3> way) = 0;
    /// A point of the mesh near the given one.
    virtual glm::vec3 GetPoint(glm::vec3 point) = 0;
};

} // namespace Qorv
