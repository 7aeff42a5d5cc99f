/*
 * Buys a random bonus in the way its designer type asks for and counts the buys by price id.
 * GoldBox pays its own price and activates the designer record, while Earning leaves the payment
 * to a time boost found through the payer. With ads the outcome comes later in a callback, so the
 * lambdas hold a Ref to this record and the buy is counted only on a true result.
 */
#include "editions/idle_merge/player/DataRandomBonus.h"

#include "core/contracts/IPayer.h"
#include "core/files/JsonConversion.h"
#include "data/player/DataCollection.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "engine/Log.h"

#include <utility>

namespace Qorv {

namespace {

// The time boost an earning random bonus buys.
constexpr const char* EarningBoostId = "timeBonuses.earningboost";

} // namespace

DataRandomBonus::DataRandomBonus(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceRandomBonus* DataRandomBonus::Reference() {
    if (ReferenceRandomBonus* cached = referenceBonus.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceRandomBonus*>(Data::Reference());
    referenceBonus.Reset(found);
    return found;
}

bool DataRandomBonus::Buy(IPayer* payer, bool ads, Callback onResult) {
    ReferenceRandomBonus* reference = Reference();
    if (!reference) return false;
    switch (reference->BonusType()) {
    case RandomBonusType::GoldBox:
        return BuySelf(payer, ads, std::move(onResult));
    case RandomBonusType::Earning: {
        DataCollection* boosts = payer ? payer->GetDatas<DataCollection>(ReferenceType::TimeBonuses) : nullptr;
        if (!boosts) {
            Engine::Log::Error("No time boosts: the random bonus '" + referenceId + "' cannot be bought", this);
            return false;
        }
        DataTimeBonus* boost = boosts->GetItem<DataTimeBonus>(EarningBoostId);
        if (!boost) return false;
        if (ads) {
            // The buy counts once the video was watched, as the boost itself does.
            Engine::Ref<DataRandomBonus> self(this);
            // Copied now, so the buy is counted under the price it started with and the answer
            // needs no designer record.
            std::string priceId = reference->AdsPrice()->Id();
            return boost->Buy(payer, true, [self, priceId, onResult = std::move(onResult)](bool result) {
                if (result)
                    if (DataRandomBonus* bonus = self.Get()) bonus->AddBoughts(priceId);
                // The caller hears the answer even when this record has gone by then; only the
                // count is skipped.
                if (onResult) onResult(result);
            });
        }
        // Without ads the result is known at once, so the buy is counted straight after a
        // successful payment. The count goes under this bonus's own price id, although the boost
        // does the paying.
        if (!boost->Buy(payer, false, std::move(onResult))) return false;
        AddBoughts(reference->Price()->Id());
        return true;
    }
    }
    // Reached by a type without a case above: nothing is paid or counted.
    return false;
}

bool DataRandomBonus::BuySelf(IPayer* payer, bool ads, Callback onResult) {
    callback = std::move(onResult);
    ReferenceRandomBonus* reference = Reference();
    if (!reference) return false;
    if (ads) {
        // The video answers frames later: the record may have gone with its collection by then.
        Engine::Ref<DataRandomBonus> self(this);
        // Captured by value, so that the error can still name the bonus once the record is gone.
        std::string bonusId = referenceId;
        return reference->AdsPrice()->Pay(payer, [self, bonusId](bool result) {
            if (DataRandomBonus* bonus = self.Get()) bonus->OnPay(result);
            else Engine::Log::Error("The random bonus '" + bonusId + "' was gone when its video answered");
        });
    }
    // Payment comes first: a failed one returns before anything is given or counted.
    if (!reference->Price()->Pay(payer, nullptr)) return false;
    Activate();
    AddBoughts(reference->Price()->Id());
    return true;
}

void DataRandomBonus::Activate() {
    if (ReferenceRandomBonus* reference = Reference()) reference->Activate();
}

void DataRandomBonus::AddBoughts(const std::string& priceId) {
    // A price not seen before starts at 0 here, so its first buy makes the count 1.
    int64_t& count = boughts[priceId];
    count = SaturatingAdd(count, 1);
    Send();
}

void DataRandomBonus::OnPay(bool result) {
    // Taken out and cleared before it is called: a callback that starts another video buy stores a
    // new one in this field, and clearing it afterwards would wipe that.
    Callback pending = std::move(callback);
    callback = nullptr;
    // Only a video watched to its end pays for the boxes.
    if (result) {
        if (ReferenceRandomBonus* reference = Reference()) {
            reference->Activate();
            AddBoughts(reference->AdsPrice()->Id());
        }
    }
    if (pending) pending(result);
}

bool DataRandomBonus::Reward(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    // A reward is not a buy, so boughts stays as it is.
    ReferenceRandomBonus* reference = Reference();
    if (!reference) return false;
    reference->Activate();
    return true;
}

Engine::ValueDict DataRandomBonus::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    Engine::ValueDict counts;
    for (const auto& [priceId, count] : boughts) counts.Set(priceId, Engine::Value(count));
    dictionary.Set("boughts", Engine::Value(std::move(counts)));
    return dictionary;
}

void DataRandomBonus::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // Cleared before the lookup, so a dictionary without "boughts" leaves no counts from an
    // earlier load.
    boughts.clear();
    const Engine::ValueDict* counts = ExtensionsBase::Extract<const Engine::ValueDict*>(dictionary, "boughts");
    if (!counts) return;
    for (const auto& [priceId, count] : *counts) boughts[priceId] = ExtensionsBase::Extract<int64_t>(counts, priceId);
}

} // namespace Qorv
