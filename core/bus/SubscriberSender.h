#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

#include <vector>

namespace Qorv {

/// The sender half of a component: its ordered subscriber list (duplicates and nullptr ignored,
/// destroyed subscribers skipped) and the broadcast over it. The component gives the Description.
class SubscriberSender : public virtual ISender {
public:
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    /// Tells each subscriber in order, as the list's walk says (see SubscriberList::Walk).
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }

protected:
    explicit SubscriberSender(SubscriberList::Walk walk = SubscriberList::Walk::Snapshot) : subscribers(walk) {}

    /// Subscribes self (the component) to the UI service and adds the UI service to its own
    /// subscribers, so what it sends reaches every UI subscriber; without a UI service, nothing.
    void JoinUI(ISubscriber* self) {
        ExtensionsBase::AddSubscriber(StaticType::UI, self);
        if (ExtensionsBase::Exists(StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(StaticType::UI));
    }

private:
    SubscriberList subscribers;
};

} // namespace Qorv
