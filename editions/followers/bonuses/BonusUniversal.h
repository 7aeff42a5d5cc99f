#pragma once

#include "editions/followers/bonuses/BonusMabbex.h"

namespace Qorv::MABBEX {

/// A timed bonus with nothing of its own to hand over ("shield", "x2").
class BonusUniversal : public BonusMabbex {
public:
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
