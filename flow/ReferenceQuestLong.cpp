/*
 * Mirrors a player's integer record into the quest's amount. Init binds the record's change event
 * to Check, which copies the whole value instead of adding a difference, so running it repeatedly
 * is harmless.
 */
#include "flow/ReferenceQuestLong.h"

#include "core/files/JsonConversion.h"
#include "core/files/StoredFields.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"

namespace Qorv {

void ReferenceQuestLong::Check() {
    if (DataLong* counter = binding.Source<DataLong>())
        if (DataQuest* data = Data()) data->SetAmount(static_cast<double>(counter->Value()));
    ReferenceQuest::Check();
}

void ReferenceQuestLong::Init(IPayer* payer) {
    if (DataLong* counter = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, longId)) {
        Engine::Ref<ReferenceQuestLong> self(this);
        binding.Bind(*counter, counter->OnChangedItem, [self] {
            if (ReferenceQuestLong* quest = self.Get()) quest->Check();
        });
    }
    // Check reads the counter through the binding, so it has to come after Bind. Without a record
    // the amount stays as it was and only the completion test runs.
    Check();
    PeriodTest(payer);
}

Engine::ValueDict ReferenceQuestLong::Serialize() const {
    return StoredFields::WriteOwn<ReferenceQuest>(*this);
}

void ReferenceQuestLong::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves every field untouched, the base's included.
    if (!dictionary) return;
    ReferenceQuest::Deserealize(dictionary);
    // A record without one of these keys keeps the field's default.
    StoredFields::ReadOwn<ReferenceQuest>(*this, *dictionary, StoredFields::MissingKey::Keep);
}

void ReferenceQuestLong::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceQuest::DeclareFields(v);
    QORV_FIELD(v, longId);
}

} // namespace Qorv
