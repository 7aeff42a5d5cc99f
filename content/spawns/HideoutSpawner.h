#pragma once

#include "content/spawns/Hideout.h"
#include "content/spawns/IHideoutSpawner.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Qorv {
class IHideoutSpawner;
} // namespace Qorv

namespace Qorv::SCENE {

/// A place for a cover prop in the scene. When it starts it hands itself to the service; on
/// Message::Spawn it asks, with the chance `probability`, for a prop, which becomes a child of its
/// own parent.
///
/// Designer fields: "group", "sizes", "probability", "gizmosColor".
class HideoutSpawner : public SceneBehaviourBase, public ISubscriber, public IHideoutSpawner {
public:
    int32_t group = -1;
    std::vector<HideoutSize> sizes{HideoutSize::Small};
    float probability = 0.3f;
    glm::vec4 gizmosColor{0.5f, 0.0f, 0.0f, 1.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, group);
        QORV_FIELD(v, sizes);
        QORV_FIELD(v, probability);
        QORV_FIELD(v, gizmosColor);
    }

    int32_t Group() const override { return group; }
    glm::vec4 GizmosColor() const override { return gizmosColor; }
    glm::vec3 Position() const override;
    glm::quat Rotation() const override;
    HideoutSize RandomSize() const override;

    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// One draw, and a prop when it wins; the prop or nullptr.
    Engine::SceneObject* Spawn();

protected:
    void OnStarted() override;
};

} // namespace Qorv::SCENE
