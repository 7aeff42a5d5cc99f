#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace Qorv {

/// A trigger that destroys listed objects, bodies and colliders, time seconds after something of
/// the named layer first enters it. Designer fields: "layer", "time", "sceneObjects",
/// "rigidbodies", "colliders".
class PhysicsLayerDestroyer : public SceneBehaviourBase, public Engine::ITouchHandler {
public:
    std::string layer;
    float time = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> sceneObjects;
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, layer);
        QORV_FIELD(v, time);
        QORV_FIELD(v, sceneObjects);
        QORV_FIELD(v, rigidbodies);
        QORV_FIELD(v, colliders);
    }

    void OnTouchEnter(Engine::Collider& other) override;
    bool Destroyed() const { return destroyed; }

private:
    bool destroyed = false;
};

} // namespace Qorv
