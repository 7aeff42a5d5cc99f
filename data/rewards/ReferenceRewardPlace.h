#pragma once

#include "data/prices/ReferencePriceAds.h"
#include "data/rewards/ReferenceRewardUniversal.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Qorv {

/// The reward of a finishing place of a match, which the player may double by watching an ad.
/// Writes the tag "reward.universal". Designer fields and JSON keys after the base's: "place",
/// "priceAds" (the ad price's dictionary).
class ReferenceRewardPlace : public ReferenceRewardUniversal {
public:
    /// Without an ad: the reward is given once at once, and false (no ad started). With an ad:
    /// the ad price is paid and its result given (true when the ad started); when the ad ends and
    /// a callback was given, the callback hears the outcome first, then a watched ad gives the
    /// reward once more. Without a callback the ad's outcome gives nothing.
    bool Get(IPayer* payer, bool ads, Callback callback);
    /// When result is true: logs "Get Reward: {amount}; Count: {count}" (error level) and gives
    /// the reward count times.
    void OnPayComplete(IPayer* payer, bool result, int count);

    int64_t Place() const { return place; }
    void SetPlace(int64_t value) { place = value; }
    /// The ad that doubles the reward; never null.
    ReferencePriceAds* PriceAds() const { return priceAds.get(); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    int64_t place = 0;
    std::shared_ptr<ReferencePriceAds> priceAds = std::make_shared<ReferencePriceAds>();
};

} // namespace Qorv
