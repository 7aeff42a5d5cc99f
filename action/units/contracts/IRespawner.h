#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

class Clamper;

/// A unit that respawns at a point of its team. Members in slot order.
class IRespawner {
public:
    virtual ~IRespawner() = default;

    virtual int Team() const = 0;
    /// The radius a spawn point must have free.
    virtual float ObstructionSize() const = 0;
    virtual Clamper* RespawnTime() = 0;
    virtual glm::vec3 InitialPosition() const = 0;
    virtual glm::quat InitialRotation() const = 0;
    virtual std::string SpawnTag() const = 0;
    virtual void SetSpawnTag(std::string value) = 0;
    virtual Engine::SceneObject* Transform() const = 0;
    /// Respawns the unit; the point chosen, or nullptr.
    virtual Engine::SceneObject* PickSpawnPoint() = 0;
};

} // namespace Qorv
