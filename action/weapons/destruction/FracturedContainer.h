#pragma once

#include "action/weapons/contracts/IFracturedContainer.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <map>

namespace Qorv {

class IFractured;

/// The fracturing meshes by id (StaticType::FracturedContainer), for networked matches: a fracture
/// asked for here goes to the network events service (Message::FracturedRequest) and comes back
/// (Message::FracturedReceive), which is taken only from the match master, with its force held to
/// 0..maxForce and its radius to 0..maxRadius. A hangar map's Message::LevelLoaded forgets them.
/// Survives scene loads. Description "[FracturedContainer] " + the object's name.
/// Designer fields: "maxForce", "maxRadius".
class FracturedContainer : public StaticBehaviour, public IFracturedContainer {
public:
    float maxForce = 10000.0f;
    float maxRadius = 50.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, maxForce);
        QORV_FIELD(v, maxRadius);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::FracturedContainer; }
    std::string Description() const override { return "[FracturedContainer] " + Owner()->Name(); }

    void AddFracturedObject(IFractured* object) override;
    bool ExplosionRequest(int id, glm::vec3 point, float force, float radius) override;
    void ExplosionReceive(int id, glm::vec3 point, float force, float radius) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::map<int, Engine::Ref<IFractured>> objects;
};

} // namespace Qorv
