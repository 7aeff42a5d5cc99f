#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"

#include <string>

namespace Qorv::MABBEX {

/// "speed": the leader runs at speed (float 1, default 20), back to defaultSpeed (float 2,
/// default 10) at the end.
class TimeBonusSpeed : public TimeBonusLogic {
public:
    std::string Type() const override { return "speed"; }
    void Start(ColliderInfo* info, const MessageParameters& parameters) override;
    void Begin(ColliderInfo* info) override;
    void End(ColliderInfo* info) override;

    float speed = 20.0f;
    float defaultSpeed = 10.0f;
};

} // namespace Qorv::MABBEX
