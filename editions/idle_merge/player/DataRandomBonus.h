#pragma once

#include "data/player/Data.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Qorv {

class IPayer;
class IPrice;

/// The player's record of a floating random bonus (ReferenceType::RandomBonuses): how often it was
/// bought with each of its prices. JSON key after the base's: "boughts" (price id to count).
class DataRandomBonus : public Data {
public:
    using Callback = std::function<void(bool)>;

    DataRandomBonus() = default;
    DataRandomBonus(std::string id, const IReference& reference);

    /// Price id to the number of buys made with it.
    const std::map<std::string, int64_t>& Boughts() const { return boughts; }
    /// The bonus's designer record, cached while its id matches.
    ReferenceRandomBonus* Reference() override;

    /// Buys the bonus by its kind: GoldBox through BuySelf; Earning by buying the time boost
    /// "timeBonuses.earningboost". With ads the result says whether the video started, and what the
    /// bonus gives follows when the video reports it was watched; the callback hears the answer.
    /// False for another kind or when nothing could be paid.
    bool Buy(IPayer* payer, bool ads, Callback callback);
    /// Pays the bonus's own price (or video) for its golden boxes.
    bool BuySelf(IPayer* payer, bool ads, Callback callback);
    /// Whatever the designer record gives (golden boxes).
    void Activate();
    /// One more buy with that price; announced.
    void AddBoughts(const std::string& priceId);
    /// The video's answer on the golden-box path: watched, the boxes are given and the buy is
    /// counted; the kept callback then hears the result.
    void OnPay(bool result);
    /// A reward of this bonus activates it.
    bool Reward(IPrice& price, IPayer* payer) override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    // The caller's callback of the pending video buy; not saved.
    Callback callback;
    std::map<std::string, int64_t> boughts;
    // Not saved: kept while its id matches.
    Engine::Ref<ReferenceRandomBonus> referenceBonus;
};

} // namespace Qorv
