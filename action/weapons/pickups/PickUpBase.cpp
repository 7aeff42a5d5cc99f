/*
 * Wires an item lying in the scene to its listeners and carries it through being touched, taken
 * and dropped. At start it connects subscribers in both directions. A touch then runs the virtual
 * Interact, whose answer decides whether the messages go out and the item switches itself off.
 * Taking and dropping, whether called directly or announced by a message, meet in Enable, which
 * sets physics, colliders and interactivity together.
 */
#include "action/weapons/pickups/PickUpBase.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IPickUpSender.h"
#include "action/weapons/contracts/IPickUpSubscriber.h"
#include "content/audio/ISoundSettings.h"
#include "core/types/EffectTarget.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IEffectSettings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;
using ExtensionMethods::Detail::ArgumentText;

std::string PickUpBase::Description() const { return "[WeaponPickUp] " + Name(); }

void PickUpBase::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Message::ItemDropped) Enable(true);
}

void PickUpBase::OnStarted() { Subscribe(); }

void PickUpBase::Subscribe() {
    Engine::SceneObject* object = Owner();
    for (IPickUpSubscriber* subscriber : object->GetComponentsInChildren<IPickUpSubscriber>(true))
        AddSubscriber(subscriber);
    // The direction is reversed here: the pick-up becomes the listener, so what these senders
    // announce arrives in Reaction.
    for (IPickUpSender* sender : object->GetComponentsInChildren<IPickUpSender>(true)) sender->AddSubscriber(this);
    if (auto* sounds = object->GetComponentInChildren<ISoundSettings>(true)) AddSubscriber(sounds);
    if (auto* effects = object->GetComponentInChildren<IEffectSettings>(true)) AddSubscriber(effects);
}

Engine::Collider* PickUpBase::Collider() {
    // The lookup runs only while the field is empty, so a designer's collider wins, a found one is
    // kept, and a failed search is repeated at the next call.
    if (!collider.Get()) collider.Reset(Owner()->GetComponent<Engine::Collider>());
    return collider.Get();
}

IInteractiveBehaviour* PickUpBase::Interactive() { return Owner()->GetComponent<IInteractiveBehaviour>(); }

bool PickUpBase::Interact(IUnitController* unit) {
    // A null unit and a unit without a collider both leave `first` null and end in the same error
    // branch.
    Engine::SceneObject* object = unit ? unit->Transform() : nullptr;
    Engine::Collider* first = object ? object->GetComponentInChildren<Engine::Collider>(true) : nullptr;
    if (!first) {
        Engine::Log::Error(Description() + ": the unit has no collider to hand the pick-up to", this);
        return false;
    }
    // This is the virtual two-argument form, so a derived class decides the outcome. A touch goes
    // through the one-argument form instead.
    return Interact(*first, true);
}

bool PickUpBase::Interact(Engine::Collider&, bool) { return true; }

bool PickUpBase::Interact(Engine::Collider&) { return true; }

void PickUpBase::OnTouchEnter(Engine::Collider& other) {
    // A refused touch leaves before anything is sent or disabled, so the item can still be
    // collected later.
    if (!Interact(other)) return;
    // Both messages go out before the collider and the object are switched off, so subscribers on
    // this object hear them while it is still in its old state.
    Event(Message::PickedUp, {});
    Event(Message::EffectRequest, {EffectTarget::PickUp});
    if (disableColliderAfterInteract)
        if (Engine::Collider* own = Collider()) own->SetEnabled(false);
    if (setActiveAfterInteract) Owner()->SetActive(false);
}

void PickUpBase::Enable(bool value) {
    Engine::Log::Info(Format("[{0}] enable Pick Up: [{1}]", FormatString(Name(), "color:green"),
                             FormatString(ArgumentText(value), "color:white")),
                      this);
    Engine::SceneObject* object = Owner();
    // The flag is inverted: switching on gives a non-kinematic body that physics moves, switching
    // off gives a kinematic one that a carrier can hold.
    if (auto* body = object->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(!value);
    for (Engine::Collider* each : object->GetComponentsInChildren<Engine::Collider>(true)) each->SetEnabled(value);
    // Needed for a drop after setActiveAfterInteract had deactivated the object; a carried item
    // also stays active, just without colliders.
    object->SetActive(true);
    if (IInteractiveBehaviour* interactive = Interactive()) interactive->SetInteractable(value);
}

} // namespace Qorv
