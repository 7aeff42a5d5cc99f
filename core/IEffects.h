#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Component;
class SceneObject;
}

namespace Qorv {

/// The effects service (StaticType::Effects).
class IEffects {
public:
    virtual ~IEffects() = default;
    /// Starts the effect of an id at a world position (turned to the rotation when the effect is
    /// marked to rotate); gives the effect instance's object, or nullptr for an id below 0 or when
    /// nothing could be made.
    virtual Engine::SceneObject* Play(int id, glm::vec3 position, glm::quat rotation) = 0;
    /// Returns a long-lived particle system to the pool of an id; nullptr is ignored.
    virtual void PutIntoPool(int id, Engine::Component* particles) = 0;
};

} // namespace Qorv
