#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceRoulette.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Qorv {

class IPayer;
class ReferenceRewardWeight;

/// The player's roulette: the ad spins in store and how often each price was paid.
/// JSON keys after the base's: "boughts" (price id -> integer count), "count" (double: ad spins).
class DataRoulette : public Data {
public:
    using Callback = std::function<void(bool)>;

    DataRoulette() = default;
    /// Starts with no ad spin and nothing bought.
    DataRoulette(std::string id, const IReference& reference);

    /// Ad spins in store (whole numbers once GetCount has run).
    double CountADS() const { return countADS; }
    void SetCountADS(double value) { countADS = value; }
    /// Times each price was paid, by price id.
    const std::map<std::string, int64_t>& Boughts() const { return boughts; }

    /// The ad spins available now: every whole timer period passed adds to the store (the timer
    /// then restarts), the store is rounded to a whole number (halves to even) and held at
    /// maxADS. A change of the store is announced.
    double GetCount(IPayer* payer);
    /// A spin paid with an ad (ads) or with the roulette's price. Keeps the callback for the ad's
    /// outcome. With an ad: false without an ad spin in store, else whether the ad started; once
    /// the ad was watched the spin leaves the store and the ad price counts as bought. Without:
    /// whether the price was paid (then it counts as bought).
    bool Buy(IPayer* payer, bool ads, Callback callback);
    /// One more payment of that price, announced.
    void AddBoughts(const std::string& priceId);
    /// One prize picked by weight; nullptr without the designer record or prizes.
    std::shared_ptr<ReferenceRewardWeight> GetReward();

    ReferenceRoulette* Reference() override;
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    /// The ad's outcome: the kept callback hears it first; a watched ad takes a spin from the
    /// store.
    void OnAdsResult(bool result, const std::string& priceId);

    // The result callback of the running ad spin; not saved.
    Callback callback;
    double countADS = 0.0;
    std::map<std::string, int64_t> boughts;
};

} // namespace Qorv
