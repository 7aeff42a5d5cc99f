/*
 * Pays a list in order; rewards paid before a failure stay paid, and null entries are skipped.
 */
#include "data/rewards/ReferenceRewardsUniversal.h"

namespace Qorv {

bool ReferenceRewardsUniversal::Pay(IPayer* payer) {
    for (const auto& reward : items)
        if (reward && !reward->Pay(payer, nullptr)) return false;
    return true;
}

} // namespace Qorv
