#pragma once

#include "data/prices/ReferencePrice.h"

#include <memory>
#include <string>

namespace Qorv {

/// A reward of an amount of a resource: Do adds the amount to the player's resource record.
/// Type tag "reward.resource".
class ReferenceRewardResource : public ReferencePrice {
public:
    std::string PriceType() const override { return "reward.resource"; }
    /// Adds GetAmount to the resource record resourceId; nothing for an empty resourceId. A
    /// missing collection or record logs "Data Resources is NULL: ..." and adds nothing.
    void Do(IPayer* payer, Callback callback) override;

    /// A plain resource reward made from this reward's JSON.
    std::shared_ptr<ReferenceRewardResource> Clone() const;
};

} // namespace Qorv
