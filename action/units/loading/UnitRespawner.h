#pragma once

#include "action/units/contracts/IRespawner.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Qorv {

/// Brings its unit back to life: Respawn (also on Message::Respawn, which the unit's hit points
/// system, subscribed at the start, sends) logs the warning "{name} Respawn!", resets every
/// IRespawnReset component of the object, activates the object and sends Message::Respawn [true]
/// to its subscribers. Team is the TeamID of the object's network identity (0 without one).
/// Designer fields: "respawnTime" (default (3, 3, 3)), "obstructionRadius" (2).
class UnitRespawner : public SceneBehaviourBase, public SubscriberSender, public IRespawner, public virtual ISubscriber {
public:
    Clamper respawnTime{3.0f, 3.0f, 3.0f};
    float obstructionRadius = 2.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, respawnTime);
        QORV_FIELD(v, obstructionRadius);
    }

    // IRespawner
    int Team() const override;
    float ObstructionSize() const override { return obstructionRadius; }
    Clamper* RespawnTime() override { return &respawnTime; }
    glm::vec3 InitialPosition() const override { return initialPosition; }
    glm::quat InitialRotation() const override { return initialRotation; }
    std::string SpawnTag() const override { return spawnTag; }
    void SetSpawnTag(std::string value) override { spawnTag = std::move(value); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    /// Respawn(); the unit stays where it is, so no point is chosen (nullptr).
    Engine::SceneObject* PickSpawnPoint() override;

    virtual void Respawn();

    /// "[UnitRespawner] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    glm::vec3 initialPosition{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string spawnTag;
};

} // namespace Qorv
