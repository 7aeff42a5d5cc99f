#pragma once

#include "data/prices/ReferencePrice.h"

#include <string>

namespace Qorv {

/// A reward of track lanes (spawn places) of the idle merge edition; it can be taken back. Type
/// tag "reward.spawn".
class ReferenceRewardSpawn : public ReferencePrice {
public:
    std::string PriceType() const override { return "reward.spawn"; }
    /// Adds the amount, cut toward zero, of track lanes.
    void Do(IPayer* payer, Callback callback) override;
    /// Logs "{id} Return!" (taking lanes back is unusual), then removes that many lanes again.
    void Return(IPayer* payer) override;
};

} // namespace Qorv
