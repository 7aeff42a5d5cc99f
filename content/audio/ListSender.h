#pragma once

#include "core/ISender.h"
#include "core/Message.h"
#include "core/MessageParameters.h"

#include <vector>

namespace Qorv {

/// The sender part of the audio components: an ordered subscriber list (duplicates ignored,
/// destroyed subscribers skipped) and the broadcast over it. The component gives the Description.
class ListSender : public ISender {
public:
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }

private:
    SubscriberList subscribers;
};

} // namespace Qorv
