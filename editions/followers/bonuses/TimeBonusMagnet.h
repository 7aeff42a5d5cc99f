#pragma once

#include "editions/followers/bonuses/TimeBonusRadius.h"

#include <string>

namespace Qorv::MABBEX {

/// "magnet": the radius bonus under its own type, so that a band runs it beside a "radius".
class TimeBonusMagnet : public TimeBonusRadius {
public:
    std::string Type() const override { return "magnet"; }
};

} // namespace Qorv::MABBEX
