/*
 * Applies a leader speed to the band at the begin step and the default one at the end step.
 */
#include "editions/followers/bonuses/TimeBonusSpeed.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

// Both speeds are stored before the base launches the routine, whose Begin reads them. A missing
// float keeps the present value.
void TimeBonusSpeed::Start(ColliderInfo* info, const MessageParameters& parameters) {
    speed = FloatAt(parameters, 1, speed);
    defaultSpeed = FloatAt(parameters, 2, defaultSpeed);
    TimeBonusLogic::Start(info, parameters);
}

void TimeBonusSpeed::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetSpeed(speed);
}

void TimeBonusSpeed::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetSpeed(defaultSpeed);
}

} // namespace Qorv::MABBEX
