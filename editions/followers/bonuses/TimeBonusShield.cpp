/*
 * Switches the band's shield on at the begin step and off at the end step; a missing band leaves
 * just the base's bookkeeping.
 */
#include "editions/followers/bonuses/TimeBonusShield.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void TimeBonusShield::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetShield(true);
}

void TimeBonusShield::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetShield(false);
}

} // namespace Qorv::MABBEX
