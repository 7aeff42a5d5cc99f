#pragma once

#include "data/settings/SettingName.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class Rigidbody;
class SceneObject;
} // namespace Engine

namespace Qorv {

class Settings;

/// The flight logic of a shell, run by its ShellBehavior every physics step. The base flies under
/// physics alone.
class Shell {
public:
    virtual ~Shell() = default;

    /// One physics step of stepSeconds.
    virtual void OnPhysicsStep(float stepSeconds) { (void)stepSeconds; }
    /// Stores the body, the target (or none), the point flown to without a target, the arc and the
    /// weapon's settings.
    virtual void Init(Engine::Rigidbody* rigidbody, Engine::SceneObject* target, glm::vec3 point,
                      std::vector<glm::vec3> trajectory, Settings* settings);

protected:
    /// Turns the body towards direction by step x AngularSpeed and thrusts it by Speed along its forward.
    void Steer(glm::vec3 direction, float stepSeconds);
    /// The current value of a setting of the weapon's; 0 without settings.
    float Current(SettingName name) const;

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::SceneObject> target;
    glm::vec3 point{0.0f};
    std::vector<glm::vec3> trajectory;
    Engine::Ref<Settings> settings;
    Engine::Ref<Engine::SceneObject> transform;
};

} // namespace Qorv
