#pragma once

#include "action/units/ShellResource.h"
#include "content/ResourcesContainer.h"
#include "core/bus/ISubscriber.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {

class Settings;
class ShellBehavior;

/// The shells pool: makes shells from its rows (id and template path) on Message::ShellRequest,
/// from the weapons of this device and, relayed by the match master, from peers. A peer's request
/// is taken only from the peer that plays its performer (or the master), and its numbers are the
/// catalogue record's of that player's weapon, each current value held in its range; the numbers
/// sent are not used. Designer fields: those of ResourcesContainer, then "shells".
class Shells : public ResourcesContainer, public virtual ISubscriber {
public:
    std::vector<ShellResource> shells;

    void DeclareFields(Engine::FieldVisitor& v) {
        ResourcesContainer::DeclareFields(v);
        QORV_FIELD(v, shells);
    }

    /// The pool of the running scene, or nullptr.
    static Shells* Instance();

    std::vector<const IResource*> GetResources() override;
    std::string Description() const override { return Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// A new shell of row id at the position and rotation, flying at the target (or the point, or
    /// along the trajectory), of the performer and team; nullptr for an unknown id or a template
    /// without a ShellBehavior of a flying type.
    ShellBehavior* Create(int id, int performerId, glm::vec3 position, glm::quat rotation, Engine::SceneObject* target,
                          glm::vec3 point, std::vector<glm::vec3> trajectory, const Settings* settings, int team);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv
