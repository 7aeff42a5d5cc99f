#pragma once

#include "content/spawns/Hideout.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qorv {

/// A place for a cover prop.
class IHideoutSpawner {
public:
    virtual ~IHideoutSpawner() = default;
    /// The group number: -1 for none, 0 for the uncapped group.
    virtual int32_t Group() const = 0;
    virtual glm::vec4 GizmosColor() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::quat Rotation() const = 0;
    /// A size the prop may have, drawn at random.
    virtual HideoutSize RandomSize() const = 0;
};

} // namespace Qorv
