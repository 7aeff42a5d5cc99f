/*
 * Gives a place's reward through the shared GetDoubled flow, which comes back to OnPayComplete at
 * once without an ad, or after a watched ad if the caller passed a callback. OnPayComplete then
 * makes the actual payments through Pay.
 */
#include "data/rewards/ReferenceRewardPlace.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

bool ReferenceRewardPlace::Get(IPayer* payer, bool ads, Callback callback) {
    return GetDoubled(*this, priceAds.get(), payer, ads, std::move(callback));
}

void ReferenceRewardPlace::OnPayComplete(IPayer* payer, bool result, int count) {
    if (!result) return;
    // The logged amount is that of a single payment, not multiplied by count.
    Engine::Log::Error(ExtensionMethods::Format("Get Reward: {0}; Count: {1}", GetAmount(payer), count), this);
    // A count of zero or less pays nothing.
    for (int i = 0; i < count; ++i) Pay(payer, nullptr);
}

Engine::ValueDict ReferenceRewardPlace::Serialize() const {
    Engine::ValueDict dictionary = ReferenceRewardUniversal::Serialize();
    dictionary.Set("place", Engine::Value(place));
    // The key is written even without an ad price, with an empty value.
    dictionary.Set("priceAds", priceAds ? Engine::Value(priceAds->Serialize()) : Engine::Value());
    return dictionary;
}

void ReferenceRewardPlace::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceRewardUniversal::Deserealize(dictionary);
    place = Extract<int64_t>(dictionary, "place");
    priceAds = MakeReference<ReferencePriceAds>(Extract<const Engine::ValueDict*>(dictionary, "priceAds"));
}

void ReferenceRewardPlace::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardUniversal::DeclareFields(v);
    QORV_FIELD(v, place);
    DeclarePointerField(v, "priceAds", priceAds);
    // Restores a default ad price if the visit left none, because GetDoubled refuses the ad path
    // when the price is null.
    if (!priceAds) priceAds = std::make_shared<ReferencePriceAds>();
}

} // namespace Qorv
