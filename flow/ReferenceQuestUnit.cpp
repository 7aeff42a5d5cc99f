/*
 * Tracks the OwnNumber of one ship record and builds a quest name that shows the goal. Init binds
 * the record's change event to Check, which copies the number into the amount. Name works
 * separately, from the current grade and the designer records.
 */
#include "flow/ReferenceQuestUnit.h"

#include "core/files/JsonConversion.h"
#include "core/files/StoredFields.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "data/contracts/IReferenceUnit.h"
#include "data/contracts/IUnitRecord.h"
#include "data/player/Data.h"

namespace Qorv {

void ReferenceQuestUnit::Check() {
    // Init binds the record as Data, and the binding hands the same object back as IUnitRecord. A
    // record that lacks this interface gives null, and the amount is left alone.
    if (IUnitRecord* ship = binding.Source<IUnitRecord>())
        if (DataQuest* data = Data()) data->SetAmount(static_cast<double>(ship->OwnNumber()));
    ReferenceQuest::Check();
}

void ReferenceQuestUnit::Init(IPayer* payer) {
    // The qualified name is needed because the inherited method Data() hides the class Data inside
    // this scope.
    if (Qorv::Data* ship = ExtensionsBase::GetData<Qorv::Data>(ReferenceType::Units, unitId)) {
        Engine::Ref<ReferenceQuestUnit> self(this);
        binding.Bind(*ship, ship->OnChangedItem, [self] {
            if (ReferenceQuestUnit* quest = self.Get()) quest->Check();
        });
    }
    Check();
    PeriodTest(payer);
}

std::string ReferenceQuestUnit::Name() const {
    // The lookups fill caches only; the designer record itself does not change.
    ReferenceQuestGrade* grade = const_cast<ReferenceQuestUnit*>(this)->CurrentGrade();
    if (!grade) return name;
    const std::string text = Translate(name);
    // For "Own {0} ships of level {1}", a grade with goal 5 and a ship of level 3 give "Own 5
    // ships of level 3".
    if (auto* ship = ExtensionsBase::GetRef<IReferenceUnit>(ReferenceType::Units, unitId))
        return ExtensionMethods::Format(text, grade->Amount(), ship->Level());
    // Without the ship's designer record {1} stays as written.
    return ExtensionMethods::Format(text, grade->Amount());
}

Engine::ValueDict ReferenceQuestUnit::Serialize() const {
    return StoredFields::WriteOwn<ReferenceQuest>(*this);
}

void ReferenceQuestUnit::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceQuest::Deserealize(dictionary);
    // A record without one of these keys keeps the field's default.
    StoredFields::ReadOwn<ReferenceQuest>(*this, *dictionary, StoredFields::MissingKey::Keep);
}

void ReferenceQuestUnit::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceQuest::DeclareFields(v);
    QORV_FIELD(v, unitId);
}

} // namespace Qorv
