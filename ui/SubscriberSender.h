#pragma once

#include "core/ExtensionsBase.h"
#include "core/ISender.h"
#include "core/ISubscriber.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/StaticType.h"

#include <vector>

namespace Qorv::UI {

/// The sender part of a UI element: its ordered subscriber list (duplicates ignored, destroyed
/// subscribers skipped) and the broadcast over it. The element gives the Description.
class SubscriberSender : public ISender {
public:
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    /// Tells each subscriber in order.
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }

protected:
    /// Subscribes self (the element) to the UI service and adds the UI service to its own
    /// subscribers, so what it sends reaches every UI subscriber; without a UI service, nothing.
    void JoinUI(ISubscriber* self) {
        ExtensionsBase::AddSubscriber(StaticType::UI, self);
        if (ExtensionsBase::Exists(StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(StaticType::UI));
    }

private:
    SubscriberList subscribers;
};

} // namespace Qorv::UI
