#pragma once

#include "action/weapons/contracts/IAimingSystem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// Base of the aiming aids that turn a part of a unit (obj) relative to a reference facing
/// (baseTransform, the body). After every turn only the part about axis is kept. A sender: what
/// it aims at goes to its subscribers.
///
/// Designer fields: obj, baseTransform, axis (up), speed (10).
class AimingSystemBase : public SceneBehaviourBase, public SubscriberSender, public IAimingSystem {
public:
    Engine::Ref<Engine::SceneObject> obj;
    Engine::Ref<Engine::SceneObject> baseTransform;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float speed = 10.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, obj);
        QORV_FIELD(v, baseTransform);
        QORV_FIELD(v, axis);
        QORV_FIELD(v, speed);
    }

    /// "[AimingSystemBase]" + the object's name.
    std::string Description() const override { return "[AimingSystemBase]" + Name(); }
    void SetDescription(const std::string&) override {}
    /// Does nothing.
    void Reaction(Qorv::Message, const MessageParameters&) override {}

protected:
    /// obj's local angles keep only their part about axis.
    void ConstrainToAxis();
};

} // namespace Qorv
