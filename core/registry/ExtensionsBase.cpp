#include "core/registry/ExtensionsBase.h"

#include "engine/Log.h"

#include <exception>

namespace Qorv::ExtensionsBase {

namespace {

// The registered service of type unless it is an empty placeholder: one registry lookup.
IStatic* Existing(StaticType type) {
    IStatic* service = Instance(type);
    return service && !service->IsEmpty() ? service : nullptr;
}

} // namespace

bool Exists(StaticType type) { return Existing(type) != nullptr; }

void AddSubscriber(StaticType type, ISubscriber* subscriber) {
    if (IStatic* service = Existing(type)) service->AddSubscriber(subscriber);
}

void RemoveSubscriber(StaticType type, ISubscriber* subscriber) {
    if (IStatic* service = Existing(type)) service->RemoveSubscriber(subscriber);
}

void Reaction(StaticType type, Message message, const MessageParameters& parameters) {
    IStatic* service = Existing(type);
    if (!service) return;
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
    if (IStatic* service = Instance(type)) service->Event(message, parameters);
}

} // namespace Qorv::ExtensionsBase
