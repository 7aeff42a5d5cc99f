#pragma once

#include "data/prices/ReferencePrice.h"
#include "data/requirements/RequirementTimeResource.h"

#include <memory>
#include <string>

namespace Qorv {

/// A price paid by watching a rewarded ad, at most once per cooldown. Type tag "price.ads".
/// Paying starts the ad: Pay gives true at once, and the callback hears later whether the ad was
/// watched to its reward. The ads service (StaticType::AdsManager) never answers inside the call.
/// Designer fields after the base's: "placementId", "requirement", "amountText". JSON keys after
/// the base's: "requirement" (the cooldown's dictionary), "placementId", "amountText".
class ReferencePriceAds : public ReferencePrice {
public:
    std::string PriceType() const override { return "price.ads"; }
    /// False while the cooldown runs (the ads service is not asked); else whether the ads
    /// service has an ad ready for the placement. False, quietly, without an ads service (a build
    /// without ads has none to offer).
    bool Check(IPayer* payer) override;
    /// The price's payment; without an ads service nothing is paid (an error line).
    bool Pay(IPayer* payer, Callback callback) override;
    /// Restarts the cooldown, shows the ad (its outcome goes to the callback, later), then pays
    /// the price's own amount from its resource record as every price does. Without an ads
    /// service no ad starts (an error line).
    void Do(IPayer* payer, Callback callback) override;
    /// The translation of amountText ("label_free" unless the designers say otherwise).
    std::string GetAmountString(IPayer* payer) override;
    /// Watching an ad is not a currency payment: nothing is sent.
    void Analitycs(IPayer* payer) override;

    const std::string& PlacementId() const { return placementId; }
    void SetPlacementId(std::string value) { placementId = std::move(value); }
    /// The cooldown between two ads; never null.
    RequirementTimeResource* Requirement() const { return requirement.get(); }
    const std::string& AmountText() const { return amountText; }
    void SetAmountText(std::string value) { amountText = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    std::string placementId;
    std::shared_ptr<RequirementTimeResource> requirement = std::make_shared<RequirementTimeResource>();
    std::string amountText = "label_free";
};

} // namespace Qorv
