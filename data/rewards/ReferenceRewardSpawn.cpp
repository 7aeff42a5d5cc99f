/*
 * Turns the reward's amount into a change of the board's spawn count, added by Do and subtracted
 * by Return.
 */
#include "data/rewards/ReferenceRewardSpawn.h"

#include "data/player/Data.h"
#include "data/contracts/IBoardSlots.h"
#include "engine/Log.h"

namespace Qorv {

void ReferenceRewardSpawn::Do(IPayer* payer, Callback callback) {
    (void)callback;
    if (IBoardSlots* slots = Board(payer)) slots->IncrementSpawns(TruncateToLong(GetAmount(payer)));
}

void ReferenceRewardSpawn::Return(IPayer* payer) {
    // Logged before the board is looked up, so the line appears even when nothing is removed.
    Engine::Log::Error(Id() + " Return!", this);
    if (IBoardSlots* slots = Board(payer)) slots->IncrementSpawns(-TruncateToLong(GetAmount(payer)));
}

} // namespace Qorv
