#include "editions/idle_merge/player/DataTimeBonus.h"

#include "core/program/CurrentTime.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace Qorv {

DataTimeBonus::DataTimeBonus(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceTimeBonus* DataTimeBonus::FindReference() const {
    if (ReferenceTimeBonus* cached = referenceTimeBonus.Get(); cached && cached->Id() == referenceId) return cached;
    // The lookup fills caches only; the record itself does not change.
    auto* found = dynamic_cast<ReferenceTimeBonus*>(const_cast<DataTimeBonus*>(this)->Data::Reference());
    referenceTimeBonus.Reset(found);
    return found;
}

ReferenceTimeBonus* DataTimeBonus::Reference() { return FindReference(); }

Clamper& DataTimeBonus::Left() const {
    if (ReferenceTimeBonus* reference = FindReference()) left.max = reference->Settings()->Item(SettingName::Duration)->max;
    left.current = static_cast<float>(endTS - ExtensionsBase::CurrentTime());
    return left;
}

float DataTimeBonus::GetBonus(SettingName name) const {
    if (Left().current < 0.0f) return 0.0f;
    ReferenceTimeBonus* reference = FindReference();
    return reference ? reference->Settings()->Item(name)->current : 0.0f;
}

ClockSpan DataTimeBonus::BonusSpan(double now) const {
    // The test of GetBonus: the seconds left, as a float, below 0. Both the difference and its
    // rounding to a float only fall as the clock goes on, so the answer of now holds from now on
    // once it is over, and back to any earlier time while it runs. A boost that runs at its end
    // (a difference rounded to -0) is given the span to now: it is asked again at the next read.
    if (static_cast<float>(endTS - now) < 0.0f) return {now, std::numeric_limits<double>::infinity()};
    return {-std::numeric_limits<double>::infinity(), std::max(now, endTS)};
}

bool DataTimeBonus::Activate() {
    ReferenceTimeBonus* reference = Reference();
    if (!reference) return false;
    Engine::Log::Info(ExtensionMethods::Format("{0} activate!", referenceId), this);
    const std::shared_ptr<Clamper> duration = reference->Settings()->Item(SettingName::Duration);
    const double now = ExtensionsBase::CurrentTime();
    endTS = std::min(std::max(endTS, now) + static_cast<double>(duration->current),
                     now + static_cast<double>(duration->max));
    Send();
    return true;
}

bool DataTimeBonus::Buy(IPayer* payer, bool ads, Callback onResult) {
    callback = std::move(onResult);
    ReferenceTimeBonus* reference = Reference();
    if (!reference) return false;
    if (ads) {
        // The video answers frames later: the record may have gone with its collection by then.
        Engine::Ref<DataTimeBonus> self(this);
        std::string boostId = referenceId;
        return reference->AdsPrice()->Pay(payer, [self, boostId](bool result) {
            if (DataTimeBonus* bonus = self.Get()) bonus->OnPay(result);
            else Engine::Log::Error("The time boost '" + boostId + "' was gone when its video answered");
        });
    }
    if (!reference->Price()->Pay(payer, nullptr)) return false;
    Activate();
    return true;
}

void DataTimeBonus::OnPay(bool result) {
    Callback pending = std::move(callback);
    callback = nullptr;
    // Only a video watched to its end pays for the boost.
    if (result) Activate();
    if (pending) pending(result);
}

bool DataTimeBonus::Reward(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    return Activate();
}

Engine::ValueDict DataTimeBonus::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("endTS", Engine::Value(endTS));
    return dictionary;
}

void DataTimeBonus::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    endTS = ExtensionsBase::Extract<double>(dictionary, "endTS");
}

} // namespace Qorv
