#pragma once

#include "data/prices/ReferencePrice.h"

#include <string>

namespace Qorv {

/// A reward of board slots of the idle merge edition; it can be taken back. Type tag
/// "reward.slot".
class ReferenceRewardSlot : public ReferencePrice {
public:
    std::string PriceType() const override { return "reward.slot"; }
    /// Adds the amount, cut toward zero, of board slots.
    void Do(IPayer* payer, Callback callback) override;
    /// Removes that many board slots again.
    void Return(IPayer* payer) override;
};

} // namespace Qorv
