/*
 * Turns the container's messages about the current interactive into the target that ItemContext
 * follows. The subscription is tried once, at creation, so the container service has to exist by
 * then.
 */
#include "action/weapons/interactive/hud/InteractiveButtonContext.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

std::string InteractiveButtonContext::Description() const { return "[InteractiveButtonContext] " + Name(); }

void InteractiveButtonContext::OnCreated() {
    ItemContext::OnCreated();
    if (ExtensionsBase::Exists(Qorv::StaticType::InteractiveContainer))
        ExtensionsBase::AddSubscriber(Qorv::StaticType::InteractiveContainer, this);
    // Clearing the target after the base has been set up gives the button its hidden state until a
    // first SetCurrentInteract arrives.
    SetTarget(nullptr);
}

void InteractiveButtonContext::OnDestroyed() {
    // The existence check lets the button be destroyed after the container service has gone, as
    // can happen when a scene is torn down.
    if (ExtensionsBase::Exists(Qorv::StaticType::InteractiveContainer))
        ExtensionsBase::RemoveSubscriber(Qorv::StaticType::InteractiveContainer, this);
}

void InteractiveButtonContext::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::SetCurrentInteract) SetTarget(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0));
}

void InteractiveButtonContext::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
