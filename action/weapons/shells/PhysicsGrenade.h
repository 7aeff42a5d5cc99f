#pragma once

#include "action/weapons/shells/Shell.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {
class Rigidbody;
class SceneObject;
} // namespace Engine

namespace Qorv {

class Settings;

/// Pushed once at the start (forward x Speed x mass, and a random spin), then left to physics.
class PhysicsGrenade : public Shell {
public:
    void Init(Engine::Rigidbody* rigidbody, Engine::SceneObject* target, glm::vec3 point,
              std::vector<glm::vec3> trajectory, Settings* settings) override;
};

} // namespace Qorv
