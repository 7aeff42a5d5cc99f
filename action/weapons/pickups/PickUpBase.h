#pragma once

#include "action/weapons/contracts/IPickUpItem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"

#include <string>

namespace Qorv {

class IInteractiveBehaviour;

/// A thing on the ground that a unit collects by touching it (its trigger) or by using it. A touch
/// that the pick-up accepts (Interact) sends Message::PickedUp and then Message::EffectRequest
/// [EffectTarget::PickUp] to its subscribers, disables its collider (disableColliderAfterInteract)
/// and deactivates its object (setActiveAfterInteract).
///
/// When it starts, the pick-up subscribers of its object and children join its subscribers, it
/// subscribes to the pick-up senders there (the inventory item), and the first sound settings and
/// the first effect settings found there join its subscribers. Message::ItemDropped switches it
/// on again. Designer fields: "collider" (looked up on the object when not set),
/// "disableColliderAfterInteract" (true), "setActiveAfterInteract" (false).
class PickUpBase : public SceneBehaviourBase, public SubscriberSender, public IPickUpItem, public Engine::ITouchHandler {
public:
    Engine::Ref<Engine::Collider> collider;
    bool disableColliderAfterInteract = true;
    bool setActiveAfterInteract = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, collider);
        QORV_FIELD(v, disableColliderAfterInteract);
        QORV_FIELD(v, setActiveAfterInteract);
    }

    bool SetActiveAfterInteract() const { return setActiveAfterInteract; }
    void SetSetActiveAfterInteract(bool value) { setActiveAfterInteract = value; }

    /// "[WeaponPickUp] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    /// Message::ItemDropped switches the pick-up on.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Switches the pick-up off (a carrier took it).
    void PickUp() override { Enable(false); }
    /// Switches the pick-up on again.
    void Drop() override { Enable(true); }
    /// Interacts, with force, with the first collider on the unit's object or its children (the
    /// unit loader hands a new unit its weapon so); false without one.
    bool Interact(IUnitController* unit) override;
    /// What the pick-up does with a collider that touches it or uses it; true when taken.
    virtual bool Interact(Engine::Collider& other, bool force);
    /// The touch form: without force.
    virtual bool Interact(Engine::Collider& other);

    /// On or off: a rigid body turns dynamic or kinematic, every collider of the object and its
    /// children is enabled or disabled, the object is activated in both cases, and the interactive
    /// behaviour (when there is one) is made interactable or not.
    void Enable(bool value);
    /// The collider (the designer's or the object's first), or nullptr.
    Engine::Collider* Collider();
    /// The interactive behaviour of the object, or nullptr.
    IInteractiveBehaviour* Interactive();

    void OnTouchEnter(Engine::Collider& other) override;

protected:
    void OnStarted() override;
    /// The subscriptions of a pick-up's start.
    void Subscribe();
};

} // namespace Qorv
