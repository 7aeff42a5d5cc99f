/*
 * Applies an action-sphere radius to the band at the begin step and the default one at the end
 * step.
 */
#include "editions/followers/bonuses/TimeBonusRadius.h"

#include "editions/followers/band/PlayerMabbex.h"

namespace Qorv::MABBEX {

// The radii are stored before the base launches the routine, whose Begin uses them. A missing
// float keeps the present value.
void TimeBonusRadius::Start(ColliderInfo* info, const MessageParameters& parameters) {
    radius = FloatAt(parameters, 1, radius);
    defaultRadius = FloatAt(parameters, 2, defaultRadius);
    TimeBonusLogic::Start(info, parameters);
}

void TimeBonusRadius::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetRadius(radius);
}

void TimeBonusRadius::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetRadius(defaultRadius);
}

} // namespace Qorv::MABBEX
