#pragma once

#include "engine/Value.h"

#include <string_view>

namespace Qorv {

/// What AppMetricaAPI asks of its analytics back end: the calls a real SDK binding fills.
class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    /// Reports one event with the caller's parameters, unchanged.
    virtual void ReportEvent(std::string_view eventName, const Engine::ValueDict& parameters) = 0;
    /// Sends the events the back end holds back now instead of at its own pace.
    virtual void SendEventsBuffer() = 0;
};

} // namespace Qorv
