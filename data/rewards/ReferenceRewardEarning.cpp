#include "data/rewards/ReferenceRewardEarning.h"

#include "core/files/JsonConversion.h"
#include "data/contracts/IBoardSlots.h"

namespace Qorv {

double ReferenceRewardEarning::GetAmount(IPayer* payer) {
    IBoardSlots* slots = Board(payer);
    return slots ? slots->EarningFullInSecond() * static_cast<double>(seconds) : 0.0;
}

Engine::ValueDict ReferenceRewardEarning::Serialize() const {
    Engine::ValueDict dictionary = ReferenceRewardResource::Serialize();
    dictionary.Set("seconds", Engine::Value(seconds));
    return dictionary;
}

void ReferenceRewardEarning::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceRewardResource::Deserealize(dictionary);
    seconds = ExtensionsBase::Extract<int64_t>(dictionary, "seconds");
}

void ReferenceRewardEarning::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardResource::DeclareFields(v);
    QORV_FIELD(v, seconds);
}

} // namespace Qorv
