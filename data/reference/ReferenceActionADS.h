#pragma once

#include "data/reference/ReferenceActionBase.h"
#include "data/prices/ReferencePriceAds.h"

namespace Qorv {

class IPrice;

/// An offer paid by watching a rewarded ad (the follower and tower editions).
/// Designer fields after the base's: "price". JSON keys: those of ReferenceActionBase.
class ReferenceActionADS : public ReferenceActionBase {
public:
    /// The ad price.
    IPrice* Price() override { return &adsPrice; }
    ReferencePriceAds& AdsPrice() { return adsPrice; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    ReferencePriceAds adsPrice;
};

} // namespace Qorv
