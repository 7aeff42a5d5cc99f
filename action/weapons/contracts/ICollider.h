#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class Collider;
}

namespace Qorv {

class ITeam;
class Settings;

/// A hittable thing behind physics colliders. Members in slot order.
class ICollider {
public:
    virtual ~ICollider() = default;

    virtual std::string Name() const = 0;
    /// Its team part, or nullptr.
    virtual ITeam* TeamController() const = 0;
    /// A hit by a performer on one of its colliders, with the weapon's numbers.
    virtual void Process(int performerId, Engine::Collider* collider, Settings* parameters, glm::vec3 point,
                         int team) = 0;
};

} // namespace Qorv
