#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Qorv {

class IRespawnController;

/// A respawn point of a team (-1: neutral). It stores its object and position when created,
/// registers with the respawn-point service (StaticType::RespawnController) when it starts and
/// unregisters when destroyed; without the service it stays alone. Designer field: "team".
class Spawn : public SceneBehaviourBase {
public:
    int team = 0;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, team); }

    int Team() const { return team; }
    void SetTeam(int value) { team = value; }
    /// The point's object, and its world position when it was created.
    Engine::SceneObject* Transform() const { return Owner(); }
    glm::vec3 Position() const { return position; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    glm::vec3 position{0.0f};
    Engine::Ref<IRespawnController> registeredWith;
};

} // namespace Qorv
