/*
 * Forwards the given event name to the analytics service with an empty value dictionary, or does
 * nothing when there is no service.
 */
#include "editions/kids/shop/AnalyticsEventWithoutParemeter.h"

#include "core/contracts/IAnalitycs.h"
#include "engine/Value.h"

namespace Qorv::ZIVIDA {

void AnalyticsEventWithoutParemeter::SendEvent(const std::string& eventName) {
    IAnalitycs* analytics = Analitycs();
    if (!analytics) return;
    analytics->SendEvent(eventName, Engine::ValueDict());
}

} // namespace Qorv::ZIVIDA
