/*
 * Declares a scene component with three ways in: messages arrive through Reaction, while solid
 * hits and trigger touches arrive through OnHitEnter and OnTouchEnter. The settings container is
 * kept in a member reference between calls, and the damage type and body come from designer
 * fields.
 */
#pragma once

#include "action/weapons/contracts/IDamageableObject.h"
#include "action/weapons/contracts/InteractDamageType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace Qorv {

class ISettingsContainer;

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
    // The description is built from the owner's name at each call, so a text given here is
    // dropped.
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnHitEnter(const Engine::Collision& collision) override;
    void OnTouchEnter(Engine::Collider& other) override;

private:
    void CheckCollision(Engine::Collider& other);
    ISettingsContainer* Container();

    // A Ref reads as null once its target is destroyed, so it has to be tested before use.
    Engine::Ref<ISettingsContainer> container;
};

} // namespace Qorv
