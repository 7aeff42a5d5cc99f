#pragma once

#include "action/weapons/contracts/IDamageableObject.h"
#include "engine/EnumNames.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace Qorv {

class ISettingsContainer;

/// How a damageable object hurts: by exploding when its crashable breaks, or by killing a player
/// that touches it (always, or only while it moves faster than its Speed).
QORV_ENUM(InteractDamageType, int32_t, None = 0, Explosion = 1, StaticCollision = 2, DynamicCollision = 3)

/// An object that explodes when its crashable breaks (Message::Destroy) or kills a player that
/// touches it. Description "[DamageableObject] " + the object's name.
/// Designer fields: "damageType", "rigidbody".
class DamageableObject : public SceneBehaviourBase,
                         public IDamageableObject,
                         public Engine::IHitHandler,
                         public Engine::ITouchHandler {
public:
    InteractDamageType damageType = InteractDamageType::None;
    Engine::Ref<Engine::Rigidbody> rigidbody;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, damageType);
        QORV_FIELD(v, rigidbody);
    }

    std::string Description() const override { return "[DamageableObject] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnHitEnter(const Engine::Collision& collision) override;
    void OnTouchEnter(Engine::Collider& other) override;

private:
    void CheckCollision(Engine::Collider& other);
    ISettingsContainer* Container();

    Engine::Ref<ISettingsContainer> container;
};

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

namespace EFFECTS {

/// Throws a dead unit's loose parts apart with physics (each with the chance probability) and puts
/// them back at their places, on the layers they had, when the unit respawns.
/// Designer fields: "parts", "probability".
class Detonator : public SceneBehaviourBase, public virtual ISubscriber {
public:
    std::vector<Engine::Ref<Engine::Collider>> parts;
    float probability = 1.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, parts);
        QORV_FIELD(v, probability);
    }

    std::string Description() const override { return "[Detonator] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;

private:
    struct Marker {
        Engine::Ref<Engine::SceneObject> base;
        int layer = 0;
    };
    void Blow();
    void Reset();

    std::vector<Marker> baseTransforms;
};

} // namespace EFFECTS

} // namespace Qorv
