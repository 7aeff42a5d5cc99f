/*
 * Ties an object's interactable switch to its entry in the interactives service and passes uses
 * and highlights on. The listed flag, shared by SetInteractable and OnDestroyed, pairs each
 * AddInteractive with one RemoveInteractive.
 */
#include "action/weapons/interactive/InteractiveBehavior.h"

#include "action/weapons/contracts/IInteractiveContainer.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"

namespace Qorv::INTERACTIVES {

namespace {

IInteractiveContainer* Container() {
    return ExtensionsBase::Instance<IInteractiveContainer>(Qorv::StaticType::InteractiveContainer);
}

} // namespace

void InteractiveBehavior::SetInteractable(bool value) {
    interactable = value;
    IInteractiveContainer* container = Container();
    // Without the service the value is stored but listed stays as it was, so a later call can
    // still add the object.
    if (!container) return;
    if (value && !listed) {
        listed = true;
        container->AddInteractive(this);
    } else if (!value && listed) {
        listed = false;
        container->RemoveInteractive(this);
    }
}

void InteractiveBehavior::Use(int playerId) { Event(Message::Use, {playerId}); }

void InteractiveBehavior::SetHighlighted(bool value) {
    if (IHighlightableObject* h = highligter.Get()) h->SetHighlighted(value);
}

void InteractiveBehavior::OnStarted() {
    // The designer's value has only set the field so far; this call does the listing, and does
    // nothing more if the object is already listed.
    if (interactable) SetInteractable(true);
    if (!highligter.Get()) highligter.Reset(Owner()->GetComponent<IHighlightableObject>());
}

void InteractiveBehavior::OnDestroyed() {
    if (!listed) return;
    listed = false;
    if (IInteractiveContainer* container = Container()) container->RemoveInteractive(this);
}

} // namespace Qorv::INTERACTIVES
