#pragma once

#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv::ZIVIDA {

/// Sends a named analytics event with no parameters (the designer binds SendEvent to UI events).
class AnalyticsEventWithoutParemeter : public SceneBehaviourBase {
public:
    void SendEvent(const std::string& eventName);
};

} // namespace Qorv::ZIVIDA
