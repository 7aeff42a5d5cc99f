#pragma once

#include "data/settings/ParameterValue.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/rewards/ReferenceRewardUniversal.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// A reward worked out from a match's statistics, which the player may double by watching an ad.
/// Type tag "reward.stats". Designer fields and JSON keys after the base's: "priceAds",
/// "additiveParameters", "multiplyParameters" (lists of {"key", "value"}).
class ReferenceRewardStats : public ReferenceRewardUniversal {
public:
    using Stats = std::unordered_map<std::string, double>;

    std::string PriceType() const override { return "reward.stats"; }
    /// (sum of statistic x value over the additive parameters) x (1 + sum of statistic x value
    /// over the multiplying parameters), rounded half to even; parameters naming no statistic
    /// are skipped. The own amount takes no part. 0 (with "Stats is null!!!") before SetDictionary.
    double GetAmount(IPayer* payer) override;
    /// The match's statistics, name to value, that GetAmount reads.
    void SetDictionary(Stats values) { stats = std::move(values); }

    /// As ReferenceRewardPlace::Get, the plain reward being given by Pay.
    bool Get(IPayer* payer, bool ads, Callback callback);
    /// When result is true, gives the reward count times.
    void OnPayComplete(IPayer* payer, bool result, int count);

    /// The ad that doubles the reward; never null.
    ReferencePriceAds* PriceAds() const { return priceAds.get(); }
    const std::vector<ParameterValue>& AdditiveParameters() const { return additiveParameters; }
    void SetAdditiveParameters(std::vector<ParameterValue> values) { additiveParameters = std::move(values); }
    const std::vector<ParameterValue>& MultiplyParameters() const { return multiplyParameters; }
    void SetMultiplyParameters(std::vector<ParameterValue> values) { multiplyParameters = std::move(values); }

    /// A statistics reward made from this reward's JSON; the statistics are not copied.
    std::shared_ptr<ReferenceRewardStats> Clone() const;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    std::vector<ParameterValue> additiveParameters;
    std::vector<ParameterValue> multiplyParameters;
    std::shared_ptr<ReferencePriceAds> priceAds = std::make_shared<ReferencePriceAds>();
    // Set by the match-result logic before the reward is shown; not designer data.
    std::optional<Stats> stats;
};

} // namespace Qorv
