#pragma once

#include "engine/Value.h"

#include <string_view>

namespace Qorv {

/// The analytics service (StaticType::Analitycs): hands each event to every provider in order.
class IAnalitycs {
public:
    virtual ~IAnalitycs() = default;
    /// Sends an event with its parameters; no failure reaches the caller.
    virtual void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) = 0;
    /// Sends an ad event (an ad show's outcome) with its parameters; no failure reaches the caller.
    /// A service with no ad events to pass on keeps this default, which does nothing.
    virtual void SendADS(std::string_view eventName, const Engine::ValueDict& parameters) {
        (void)eventName;
        (void)parameters;
    }
};

} // namespace Qorv
