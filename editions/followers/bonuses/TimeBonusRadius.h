#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"

#include <string>

namespace Qorv::MABBEX {

/// "radius" and "magnet": the action sphere widens to radius (float 1, default 20), back to
/// defaultRadius (float 2, default 8) at the end.
class TimeBonusRadius : public TimeBonusLogic {
public:
    std::string Type() const override { return "radius"; }
    void Start(ColliderInfo* info, const MessageParameters& parameters) override;
    void Begin(ColliderInfo* info) override;
    void End(ColliderInfo* info) override;

    float radius = 20.0f;
    float defaultRadius = 8.0f;
};

} // namespace Qorv::MABBEX
