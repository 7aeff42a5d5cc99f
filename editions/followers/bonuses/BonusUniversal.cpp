/*
 * Starts a timed bonus on the taker's band with the duration as its one float, after the common
 * pick-up.
 */
#include "editions/followers/bonuses/BonusUniversal.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void BonusUniversal::Get(ColliderInfo* leader) {
    BonusMabbex::Get(leader);
    if (PlayerMabbex* band = Band(leader)) band->StartBonus(type, MessageParameters(duration, sprite, int32_t{permanentEffect}));
}

} // namespace Qorv::MABBEX
