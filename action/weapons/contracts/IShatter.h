#pragma once

#include <glm/glm.hpp>

namespace Qorv {

/// A shattering mesh (an outside component).
class IShatter {
public:
    virtual ~IShatter() = default;

    virtual void Shatter(glm::vec3 point) = 0;
};

} // namespace Qorv
