#pragma once

#include "core/registry/IStatic.h"

#include <glm/glm.hpp>

namespace Qorv {

class IFractured;

/// The fractured objects registry (StaticType::FracturedContainer). Members in slot order.
class IFracturedContainer : public virtual IStatic {
public:
    ~IFracturedContainer() override = default;

    virtual void AddFracturedObject(IFractured* object) = 0;
    virtual bool ExplosionRequest(int id, glm::vec3 point, float force, float radius) = 0;
    virtual void ExplosionReceive(int id, glm::vec3 point, float force, float radius) = 0;
};

} // namespace Qorv
