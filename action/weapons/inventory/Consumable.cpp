/*
 * Stops a null subscriber before it reaches the shared sender; dropping only logs and leaves the
 * count as it is.
 */
#include "action/weapons/inventory/Consumable.h"

#include "engine/Log.h"

namespace Qorv {

void Consumable::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description());
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void Consumable::Drop() { Engine::Log::Info("Shell dropped!"); }

} // namespace Qorv
