#pragma once

#include "data/prices/ReferencePrice.h"

#include <memory>
#include <string>

namespace Qorv {

/// A price paid from a player record: an amount of a currency, or a number of ships of a kind.
/// Type tag "price.resource".
class ReferencePriceResource : public ReferencePrice {
public:
    std::string PriceType() const override { return "price.resource"; }
    /// The paying record's own answer (a resource: its value covers the amount; a ship kind: the
    /// player holds that many). A missing record logs "Resource ID: {0} was not found!": false.
    bool Check(IPayer* payer) override;
    /// For a ship kind (Units): the ships the player holds "/" the amount ("1/2"); else the short
    /// money text.
    std::string GetAmountString(IPayer* payer) override;

    /// A plain resource price made from this price's JSON: the copy of a dependent price keeps
    /// only the base fields.
    std::shared_ptr<ReferencePriceResource> Clone() const;
};

} // namespace Qorv
