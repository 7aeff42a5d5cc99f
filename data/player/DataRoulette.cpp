/*
 * Runs roulette spins paid either with an ad or with a price. GetCount tops up the stored ad spins
 * from a timer, and Buy calls it before starting an ad. The ad's outcome arrives later in
 * OnAdsResult, which takes the spin and counts the payment, while a price payment is counted at
 * once. Both paths end in AddBoughts, whose Send announces the change.
 */
#include "data/player/DataRoulette.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "engine/Ref.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataRoulette::DataRoulette(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

double DataRoulette::GetCount(IPayer* payer) {
    ReferenceRoulette* roulette = Reference();
    if (!roulette) return countADS;
    const double maxADS = roulette->MaxADS();
    // A full store returns before the timer is read, so the timer is not restarted and a store
    // above the maximum is not cut down.
    if (countADS >= maxADS) return countADS;
    const double before = countADS;
    RequirementTimeResource& timer = roulette->ResourceTimer();
    // The periods are read before Update restarts the timer. With 1 spin stored, a maximum of 3
    // and 4 periods passed, the sum of 5 is held at 3.
    const double periods = timer.Count(payer);
    if (periods >= 1.0) {
        countADS += periods;
        timer.Update(payer);
    }
    countADS = ExtensionMethods::Round(countADS, 0);
    if (countADS > maxADS) countADS = maxADS;
    // Spins gained (or a fraction rounded away) are part of the save like any other change.
    if (countADS != before) Send();
    return countADS;
}

bool DataRoulette::Buy(IPayer* payer, bool ads, Callback resultCallback) {
    callback = std::move(resultCallback);
    ReferenceRoulette* roulette = Reference();
    if (!roulette) return false;
    if (ads) {
        // This call also credits periods that have just passed, so a newly earned spin can be used
        // right away.
        if (GetCount(payer) < 1.0) return false;
        ReferencePriceAds& price = roulette->AdsPrice();
        // The ad answers frames later: the record is held weakly.
        Engine::Ref<DataRoulette> self(this);
        // The price id is copied into the lambda, so the answer does not depend on the price
        // object.
        return price.Pay(payer, [self, priceId = price.Id()](bool result) {
            if (DataRoulette* record = self.Get()) record->OnAdsResult(result, priceId);
        });
    }
    IPrice* price = roulette->Price();
    if (!price->Pay(payer, nullptr)) return false;
    AddBoughts(price->Id());
    return true;
}

void DataRoulette::OnAdsResult(bool result, const std::string& priceId) {
    // The callback may destroy this record, so self is tested before any member is touched again.
    Engine::Ref<DataRoulette> self(this);
    // A copy: the callback may start the next spin, which replaces the kept one.
    Callback kept = callback;
    if (kept) kept(result);
    if (!result || !self) return;
    // Changed before AddBoughts, so its single Send covers both the spin and the count.
    countADS -= 1.0;
    AddBoughts(priceId);
}

void DataRoulette::AddBoughts(const std::string& priceId) {
    // A price not yet in the map starts at 0, so its first payment makes 1.
    int64_t& count = boughts[priceId];
    count = SaturatingAdd(count, 1);
    Send();
}

std::shared_ptr<ReferenceRewardWeight> DataRoulette::GetReward() {
    ReferenceRoulette* roulette = Reference();
    return roulette ? roulette->Rewards().GetOne() : nullptr;
}

ReferenceRoulette* DataRoulette::Reference() { return dynamic_cast<ReferenceRoulette*>(Data::Reference()); }

Engine::ValueDict DataRoulette::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    Engine::ValueDict counts;
    for (const auto& [priceId, count] : boughts) counts.Set(priceId, Engine::Value(count));
    dictionary.Set("boughts", Engine::Value(std::move(counts)));
    dictionary.Set("count", Engine::Value(countADS));
    return dictionary;
}

void DataRoulette::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // Emptied first, so loading replaces earlier counts instead of mixing with them.
    boughts.clear();
    // A record written without counts reads as one that bought nothing.
    if (const Engine::ValueDict* counts = Extract<const Engine::ValueDict*>(dictionary, "boughts"))
        for (const auto& [priceId, value] : *counts) boughts[priceId] = Extract<int64_t>(counts, priceId);
    countADS = Extract<double>(dictionary, "count");
}

} // namespace Qorv
