/*
 * Computes a reward from match statistics weighted by two parameter lists. SetDictionary has to
 * supply the statistics before GetAmount can give a real amount. Payment runs from Get through
 * GetDoubled to OnPayComplete, which calls Pay for each unit of count.
 */
#include "data/rewards/ReferenceRewardStats.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

namespace {

// Sums statistic times weight over the parameters. With weights 10 for "a" and 5 for "b", and
// statistics a = 3 and c = 7, the result is 30: "b" has no statistic and "c" has no weight.
double Weighted(const std::vector<ParameterValue>& parameters, const ReferenceRewardStats::Stats& stats) {
    double sum = 0.0;
    for (const ParameterValue& parameter : parameters) {
        auto found = stats.find(parameter.key);
        if (found != stats.end()) sum += found->second * parameter.value;
    }
    return sum;
}

Engine::Value ParameterList(const std::vector<ParameterValue>& parameters) {
    Engine::ValueList list;
    list.reserve(parameters.size());
    for (const ParameterValue& parameter : parameters) list.emplace_back(parameter.Serialize());
    return Engine::Value(std::move(list));
}

// A missing list reads as no parameters, which leaves the additive sum at 0 or the factor at 1.
std::vector<ParameterValue> ReadParameters(const Engine::ValueDict* dictionary, std::string_view key) {
    std::vector<ParameterValue> parameters;
    const Engine::ValueList* list = Extract<const Engine::ValueList*>(dictionary, key);
    if (!list) return parameters;
    parameters.reserve(list->size());
    for (const Engine::Value& element : *list) parameters.emplace_back(element.AsDict());
    return parameters;
}

} // namespace

double ReferenceRewardStats::GetAmount(IPayer* payer) {
    (void)payer;
    // Unset statistics differ from an empty map: the map passes this check and gives 0 without the
    // error line.
    if (!stats) {
        Engine::Log::Error("Stats is null!!!", this);
        return 0.0;
    }
    const double sum = Weighted(additiveParameters, *stats);
    // The 1 makes the weights a bonus on top of the sum: a sum of 45 with a weighted bonus of 0.25
    // gives 45 x 1.25 = 56.25, rounded to 56.
    const double factor = 1.0 + Weighted(multiplyParameters, *stats);
    return ExtensionMethods::Round(sum * factor, 0);
}

bool ReferenceRewardStats::Get(IPayer* payer, bool ads, Callback callback) {
    return GetDoubled(*this, priceAds.get(), payer, ads, std::move(callback));
}

void ReferenceRewardStats::OnPayComplete(IPayer* payer, bool result, int count) {
    if (!result) return;
    for (int i = 0; i < count; ++i) Pay(payer, nullptr);
}

std::shared_ptr<ReferenceRewardStats> ReferenceRewardStats::Clone() const {
    // The copy goes through JSON, which has no statistics, so the clone needs its own
    // SetDictionary call.
    const Engine::ValueDict dictionary = Serialize();
    return MakeReference<ReferenceRewardStats>(&dictionary);
}

Engine::ValueDict ReferenceRewardStats::Serialize() const {
    Engine::ValueDict dictionary = ReferenceRewardUniversal::Serialize();
    dictionary.Set("priceAds", priceAds ? Engine::Value(priceAds->Serialize()) : Engine::Value());
    dictionary.Set("additiveParameters", ParameterList(additiveParameters));
    dictionary.Set("multiplyParameters", ParameterList(multiplyParameters));
    return dictionary;
}

void ReferenceRewardStats::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceRewardUniversal::Deserealize(dictionary);
    priceAds = MakeReference<ReferencePriceAds>(Extract<const Engine::ValueDict*>(dictionary, "priceAds"));
    // Both lists are replaced, not extended, so reading twice does not double the parameters.
    additiveParameters = ReadParameters(dictionary, "additiveParameters");
    multiplyParameters = ReadParameters(dictionary, "multiplyParameters");
}

void ReferenceRewardStats::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardUniversal::DeclareFields(v);
    DeclarePointerField(v, "priceAds", priceAds);
    QORV_FIELD(v, additiveParameters);
    QORV_FIELD(v, multiplyParameters);
    // Keeps an ad price in place after a visit that left the pointer null.
    if (!priceAds) priceAds = std::make_shared<ReferencePriceAds>();
}

} // namespace Qorv
