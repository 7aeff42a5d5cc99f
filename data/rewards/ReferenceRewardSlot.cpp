/*
 * Turns the reward's amount into a change of the board's slot count, and does nothing without a
 * board.
 */
#include "data/rewards/ReferenceRewardSlot.h"

#include "data/player/Data.h"
#include "data/contracts/IBoardSlots.h"
#include "engine/Log.h"

namespace Qorv {

void ReferenceRewardSlot::Do(IPayer* payer, Callback callback) {
    (void)callback;
    if (IBoardSlots* slots = Board(payer)) slots->IncrementSlots(TruncateToLong(GetAmount(payer)));
}

void ReferenceRewardSlot::Return(IPayer* payer) {
    // Truncation comes before the sign change: 2.7 becomes 2, then -2.
    if (IBoardSlots* slots = Board(payer)) slots->IncrementSlots(-TruncateToLong(GetAmount(payer)));
}

} // namespace Qorv
