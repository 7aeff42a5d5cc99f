#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// Holder of an ordered subscriber list that broadcasts messages to it.
class ISender {
public:
    virtual ~ISender() = default;

    /// Text that names the sender in log lines.
    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& value) = 0;
    /// The subscribers in order (destroyed ones left out).
    virtual std::vector<ISubscriber*> Subscribers() const = 0;
    /// Appends a subscriber; one already in the list is not added again.
    virtual void AddSubscriber(ISubscriber* subscriber) = 0;
    /// Removes the subscriber; nothing happens when it is not in the list.
    virtual void RemoveSubscriber(ISubscriber* subscriber) = 0;
    /// Calls Reaction of every subscriber in list order with the same parameters.
    virtual void Event(Qorv::Message message, const MessageParameters& parameters) = 0;
};

} // namespace Qorv

namespace Qorv::ExtensionMethods {

/// Subscribes to sender the first component of type T on the behaviour's object or its (active)
/// children; nothing when there is none.
template <class T>
void AddSubscriberFromChildren(const Engine::Component* behaviour, ISender* sender) {
    if (!behaviour || !sender || !behaviour->Owner()) return;
    if (T* found = behaviour->Owner()->GetComponentInChildren<T>()) sender->AddSubscriber(found);
}

} // namespace Qorv::ExtensionMethods
