#pragma once

#include "editions/followers/bonuses/TimeBonusLogic.h"

#include <string>

namespace Qorv::MABBEX {

/// "shield": the band cannot lose members or its leader while it runs.
class TimeBonusShield : public TimeBonusLogic {
public:
    std::string Type() const override { return "shield"; }
    void Begin(ColliderInfo* info) override;
    void End(ColliderInfo* info) override;
};

} // namespace Qorv::MABBEX
