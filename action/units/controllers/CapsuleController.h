#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/physics/CapsuleCollider.h"

namespace Engine {
class CapsuleCollider;
}

namespace Qorv {

/// Shrinks a unit's capsule collider while it crouches: it hears the crouch requests of the unit's
/// animation handler. Designer fields: "normalHeight", "crouchHeight", "normalCenterY",
/// "crouchCenterY", "collider".
class CapsuleController : public SceneBehaviourBase, public virtual ISubscriber {
public:
    void DeclareFields(Engine::FieldVisitor& v);

    float normalHeight = 1.8f;
    float crouchHeight = 0.9f;
    float normalCenterY = 0.9f;
    float crouchCenterY = 0.45f;
    Engine::Ref<Engine::CapsuleCollider> collider;

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
};

} // namespace Qorv
