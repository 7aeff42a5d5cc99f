#pragma once

#include "editions/followers/bonuses/BonusMagnet.h"

namespace Qorv::MABBEX {

/// "radius": as the magnet, 16 m by default.
class BonusRadius : public BonusMagnet {
public:
    BonusRadius() { radius = 16.0f; }
};

} // namespace Qorv::MABBEX
