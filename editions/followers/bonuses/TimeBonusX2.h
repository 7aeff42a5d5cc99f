#pragma once

#include "editions/followers/bonuses/TimeBonusLogic.h"

#include <string>

namespace Qorv::MABBEX {

/// "x2": every recruit brings two.
class TimeBonusX2 : public TimeBonusLogic {
public:
    std::string Type() const override { return "x2"; }
    void Begin(ColliderInfo* info) override;
    void End(ColliderInfo* info) override;
};

} // namespace Qorv::MABBEX
