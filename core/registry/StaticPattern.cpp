/*
 * Forwards the sender half of the contract to one SubscriberList and the registry half to
 * StaticContainer. The destructor does not call DeleteInstance, so leaving the UI service's
 * subscribers depends on the owner making that call. The registry entry itself is watched through
 * the object's life cell and stops being found once the object is gone.
 */
#include "core/registry/StaticPattern.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticContainer.h"
#include "engine/Log.h"

namespace Qorv {

std::string StaticPattern::Description() const { return "[StaticPattern] "; }

void StaticPattern::SetDescription(const std::string&) {}

void StaticPattern::Reaction(Qorv::Message, const MessageParameters&) {}

bool StaticPattern::IsEmpty() const { return false; }

Qorv::StaticType StaticPattern::StaticType() const { return Qorv::StaticType::StaticPattern; }

void StaticPattern::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void StaticPattern::DeleteInstance() {
    // The key is erased before the lookup below, so a subclass registered under UI finds nothing
    // there and does not call itself.
    StaticContainer::Set(StaticType(), nullptr);
    // Straight to the UI service, without the Exists test of ExtensionsBase::RemoveSubscriber.
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) ui->RemoveSubscriber(this);
}

std::vector<ISubscriber*> StaticPattern::Subscribers() const { return subscribers.Items(); }

void StaticPattern::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    subscribers.Add(subscriber);
}

void StaticPattern::RemoveSubscriber(ISubscriber* subscriber) { subscribers.Remove(subscriber); }

void StaticPattern::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

} // namespace Qorv
