/*
 * Sets the band's recruit count to 2 at the begin step and back to 1, a fixed value, at the end
 * step.
 */
#include "editions/followers/bonuses/TimeBonusX2.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

void TimeBonusX2::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetCountRecruit(2);
}

void TimeBonusX2::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetCountRecruit(1);
}

} // namespace Qorv::MABBEX
