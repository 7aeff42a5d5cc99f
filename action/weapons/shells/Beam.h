#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Qorv {

class WeaponBehavior;

/// A weapon's visible laser: while the fire button is down or held its line runs from its object
/// along its forward up to what a 50-unit ray meets, its texture scrolling, with the impact marker
/// at the end. The weapon behaviour sends no button messages, so the beam hears the input service's
/// as well as its weapon's. Designer fields: "line", "weaponBehavior", "transform", "mask", "impact".
class Beam : public SceneBehaviourBase, public virtual ISubscriber {
public:
    /// Length of the beam's ray.
    static constexpr float Reach = 50.0f;

    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<WeaponBehavior> weaponBehavior;
    Engine::Ref<Engine::SceneObject> transform;
    Engine::LayerMask mask;
    Engine::Ref<Engine::SceneObject> impact;
    float speed = 6.0f;

    void DeclareFields(Engine::FieldVisitor& v);

    std::string Description() const override { return "[Beam] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    glm::vec3 EndPoint() const { return position; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<Engine::Material> material;
    glm::vec2 offset{0.0f};
    glm::vec3 position{0.0f};
};

} // namespace Qorv
