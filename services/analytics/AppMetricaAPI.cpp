#include "services/analytics/AppMetricaAPI.h"

#include "services/analytics/LocalAnalyticsLog.h"

namespace Qorv {

// An installed back end wins over the local log. The log is made on first need and then kept, even
// if localLog is switched off later; SetSdk replaces it.
IAppMetricaSdk* AppMetricaAPI::Sdk() {
    if (!sdk && localLog) sdk = std::make_shared<LocalAnalyticsLog>();
    return sdk.get();
}

void AppMetricaAPI::SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) {
    if (IAppMetricaSdk* backEnd = Sdk()) backEnd->ReportEvent(eventName, parameters);
}

void AppMetricaAPI::SendEventsBuffer() {
    if (IAppMetricaSdk* backEnd = Sdk()) backEnd->SendEventsBuffer();
}

} // namespace Qorv
