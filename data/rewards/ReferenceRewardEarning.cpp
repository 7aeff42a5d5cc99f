/*
 * Replaces the resource reward's amount with one worked out from the payer's board at the moment
 * of asking, and stores the time span beside the base's fields.
 */
#include "data/rewards/ReferenceRewardEarning.h"

#include "core/files/StoredFields.h"
#include "data/contracts/IBoardSlots.h"

namespace Qorv {

double ReferenceRewardEarning::GetAmount(IPayer* payer) {
    IBoardSlots* slots = Board(payer);
    // An income of 2.5 per second over the default 14400 seconds gives 36000. The inherited Do
    // reaches this through its virtual GetAmount call.
    return slots ? slots->EarningFullInSecond() * static_cast<double>(seconds) : 0.0;
}

Engine::ValueDict ReferenceRewardEarning::Serialize() const {
    return StoredFields::WriteOwn<ReferenceRewardResource>(*this);
}

void ReferenceRewardEarning::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceRewardResource::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferenceRewardResource>(*this, *dictionary);
}

void ReferenceRewardEarning::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardResource::DeclareFields(v);
    QORV_FIELD(v, seconds);
}

} // namespace Qorv
