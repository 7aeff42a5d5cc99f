#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticContainer.h"
#include "core/registry/StaticType.h"

#include <optional>
#include <string>
#include <string_view>

// The static front of the service registry and of the bus. Other files add the data lookups and
// the clock to this namespace.
namespace Qorv::ExtensionsBase {

/// The service registered under type, or nullptr.
inline IStatic* Instance(StaticType type) { return StaticContainer::Get(type); }
/// The service registered under type as a T, or nullptr (with the information line
/// "Static with type {name} not initialized! Fix IT!" when it is not a T).
template <class T>
T* Instance(StaticType type) {
    return StaticContainer::Get<T>(type);
}

/// True when a service is registered under type and it is not an empty placeholder.
bool Exists(StaticType type);

/// True for a null or empty text.
inline bool IsNullOrEmpty(const char* text) { return !text || !*text; }
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

/// Subscribes to the service of type when it exists; otherwise nothing (a subscription made
/// before the service registered is lost, so subscribe in OnStarted, not in OnCreated).
void AddSubscriber(StaticType type, ISubscriber* subscriber);
/// Unsubscribes from the service of type when it exists; otherwise nothing.
void RemoveSubscriber(StaticType type, ISubscriber* subscriber);
/// Delivers the message to the service's own Reaction (one receiver, no broadcast) when it
/// exists; otherwise the message is dropped without a word.
void Reaction(StaticType type, Message message, const MessageParameters& parameters);
/// Makes the service of type broadcast the message to its subscribers. Meant for services that
/// are present whenever it is called; with no service registered the message is dropped.
void Event(StaticType type, Message message, const MessageParameters& parameters);

} // namespace Qorv::ExtensionsBase
