/*
 * Turns a leaderboard place into an amount where lower is better. The record's change event runs
 * Check, which writes the place or NotRanked, and Reached reverses the comparison with the goal to
 * match.
 */
#include "flow/ReferenceQuestRating.h"

#include "core/files/JsonConversion.h"
#include "core/files/StoredFields.h"
#include "data/DataLookups.h"
#include "data/player/DataTop.h"

namespace Qorv {

void ReferenceQuestRating::Check() {
    DataTop* top = binding.Source<DataTop>();
    DataQuest* data = Data();
    if (top && data) {
        // Place counts from 0, so place 0 gives amount 1. A place of -1 gives 0, which the next
        // line turns into NotRanked, as it does for a player who has not entered.
        double amount = top->Entered() ? static_cast<double>(top->Place() + 1) : data->Amount();
        if (!top->Entered() || amount <= 0.0) amount = NotRanked;
        // Announced only when it changes: every change of the leaderboard runs this.
        if (amount != data->Amount()) data->SetAmount(amount);
    }
    ReferenceQuest::Check();
}

void ReferenceQuestRating::Init(IPayer* payer) {
    // No Check follows the binding here, so the stored amount stands until the record first
    // changes.
    PeriodTest(payer);
    if (DataTop* top = ExtensionsBase::GetData<DataTop>(ReferenceType::Tops, topId)) {
        Engine::Ref<ReferenceQuestRating> self(this);
        binding.Bind(*top, top->OnChangedItem, [self] {
            if (ReferenceQuestRating* quest = self.Get()) quest->Check();
        });
    }
}

bool ReferenceQuestRating::Achievable() const {
    const DataTop* top = ExtensionsBase::GetData<DataTop>(ReferenceType::Tops, topId);
    return top && !top->Members().Items().empty();
}

bool ReferenceQuestRating::Reached(const ReferenceQuestGrade& grade, double amount) const {
    // With goal 10, amount 10 passes and 11 fails. NotRanked, 9999, fails every goal below it, so
    // goals have to stay under that number.
    return grade.Amount() >= amount;
}

Engine::ValueDict ReferenceQuestRating::Serialize() const {
    return StoredFields::WriteOwn<ReferenceQuest>(*this);
}

void ReferenceQuestRating::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceQuest::Deserealize(dictionary);
    // A record without one of these keys keeps the field's default.
    StoredFields::ReadOwn<ReferenceQuest>(*this, *dictionary, StoredFields::MissingKey::Keep);
}

void ReferenceQuestRating::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceQuest::DeclareFields(v);
    QORV_FIELD(v, topId);
}

} // namespace Qorv
