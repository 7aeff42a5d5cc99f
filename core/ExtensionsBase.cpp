/*
 * Forwards calls to a service looked up by its type, so callers need not check that it is there.
 * Subscribing, unsubscribing and Reaction pass through Exists and do nothing for an absent or
 * empty service.
 */
#include "core/ExtensionsBase.h"

#include "engine/Log.h"

#include <exception>

namespace Qorv::ExtensionsBase {

bool Exists(StaticType type) {
    IStatic* service = Instance(type);
    return service && !service->IsEmpty();
}

// A request made while the service is absent is dropped, not queued; the subscriber has to ask
// again later.
void AddSubscriber(StaticType type, ISubscriber* subscriber) {
    if (!Exists(type)) return;
    Instance(type)->AddSubscriber(subscriber);
}

void RemoveSubscriber(StaticType type, ISubscriber* subscriber) {
    if (!Exists(type)) return;
    Instance(type)->RemoveSubscriber(subscriber);
}

void Reaction(StaticType type, Message message, const MessageParameters& parameters) {
    if (!Exists(type)) return;
    IStatic* service = Instance(type);
    // A failing receiver must not take the caller's frame down with it.
    try {
        service->Reaction(message, parameters);
    } catch (const std::exception& error) {
        Engine::Log::Error("Reaction to " + ToString(message) + " failed in " + ToString(type) + ": " + error.what());
    } catch (...) {
        Engine::Log::Error("Reaction to " + ToString(message) + " failed in " + ToString(type) + ": unknown exception");
    }
}

void Event(StaticType type, Message message, const MessageParameters& parameters) {
    // Needs only an instance, even an empty one, and lets exceptions through to the caller, unlike
    // Reaction.
    if (IStatic* service = Instance(type)) service->Event(message, parameters);
}

} // namespace Qorv::ExtensionsBase
