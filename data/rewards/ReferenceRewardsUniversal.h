#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/rewards/ReferenceRewardUniversal.h"

namespace Qorv {

class IPayer;

/// A list of universal rewards given together (the rewards of a counter step, of an offer).
class ReferenceRewardsUniversal : public ReferenceCollectionOf<ReferenceRewardUniversal> {
public:
    /// Gives each reward in list order; stops at the first that is not given: false. True when
    /// all were given or the list is empty.
    bool Pay(IPayer* payer);
};

} // namespace Qorv
