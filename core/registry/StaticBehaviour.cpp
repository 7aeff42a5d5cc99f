/*
 * Ties one registry entry to the life of a scene object: creation stores the service under its
 * key, destruction announces the end and then clears the key. The key is asked from the virtual
 * StaticType() at each use, so an override redirects registration, removal and the log text
 * together. Subscriber calls end in one list, which broadcasts with this service as the sender.
 */
#include "core/registry/StaticBehaviour.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticContainer.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string StaticBehaviour::Description() const {
    return "[" + ToString(StaticType()) + "] " + (Owner() ? Owner()->Name() : std::string());
}

void StaticBehaviour::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void StaticBehaviour::Reaction(Qorv::Message, const MessageParameters&) {}

bool StaticBehaviour::IsEmpty() const { return false; }

Qorv::StaticType StaticBehaviour::StaticType() const { return Qorv::StaticType::StaticPattern; }

void StaticBehaviour::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void StaticBehaviour::DeleteInstance() { StaticContainer::Set(StaticType(), nullptr); }

std::vector<ISubscriber*> StaticBehaviour::Subscribers() const { return subscribers.Items(); }

void StaticBehaviour::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    subscribers.Add(subscriber);
}

void StaticBehaviour::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

void StaticBehaviour::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

IResourcesLoader* StaticBehaviour::ResourcesLoader() {
    return Cached<IResourcesLoader>(resourcesLoader, Qorv::StaticType::ResourcesLoader);
}

void StaticBehaviour::OnCreated() {
    Owner()->SetSurvivesSceneLoad(true);
    SaveInstance();
}

void StaticBehaviour::OnDestroyed() {
    // Sent before DeleteInstance, so the key has not yet been erased when subscribers react.
    Event(Qorv::Message::DestroyStatic, {StaticType()});
    DeleteInstance();
    // With no UI service, or an empty placeholder, this does nothing. That also covers the UI
    // service's own end, since its key was erased just above.
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

} // namespace Qorv
