#pragma once

#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardsWeight.h"
#include "data/requirements/RequirementTimeResource.h"

namespace Qorv {

class IPrice;
class IRequirement;

/// A roulette: spins paid with a currency or with rewarded ads, the prizes picked by weight, and
/// the timer that gives one more ad spin per period, up to maxADS (ReferenceType::Roulettes).
/// Designer fields after the base's: "price", "adsPrice", "rewards", "resourceTimer", "maxADS".
/// JSON keys: those of Reference.
class ReferenceRoulette : public Reference {
public:
    /// The price of a paid spin.
    IPrice* Price() { return &price; }
    /// The ad price of an ad spin.
    ReferencePriceAds& AdsPrice() { return adsPrice; }
    /// The prizes.
    ReferenceRewardsWeight& Rewards() { return rewards; }
    /// The timer of the ad spins.
    IRequirement* Requirement() { return &resourceTimer; }
    RequirementTimeResource& ResourceTimer() { return resourceTimer; }
    /// Most ad spins a player can have in store.
    double MaxADS() const { return maxADS; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    ReferencePriceResource price;
    ReferencePriceAds adsPrice;
    ReferenceRewardsWeight rewards;
    RequirementTimeResource resourceTimer;
    double maxADS = 3.0;
};

} // namespace Qorv
