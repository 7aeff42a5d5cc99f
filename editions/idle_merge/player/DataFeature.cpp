/*
 * Remembers whether a feature has been shown and, until then, passes on the changes of one unit
 * record. Subscribe finds that unit by the level in the designer requirement and connects to it;
 * its notices arrive in OnChangedUnit, which raises this record's own.
 */
#include "editions/idle_merge/player/DataFeature.h"

#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/contracts/IUnitLevels.h"
#include "data/contracts/IUnitRecord.h"

namespace Qorv {

DataFeature::DataFeature(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceFeature* DataFeature::Reference() {
    if (ReferenceFeature* cached = referenceFeature.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceFeature*>(Data::Reference());
    referenceFeature.Reset(found);
    return found;
}

void DataFeature::Subscribe() {
    // A badge made again subscribes again: one handler at a time.
    Unsubscribe();
    ReferenceFeature* reference = Reference();
    if (!reference) return;
    auto* units = ExtensionsBase::GetDatas<IUnitLevels>(ReferenceType::Units);
    // The cast leads from the unit contract to the record that has OnChangedItem. It gives null
    // for a null unit too, so the check below covers both cases.
    auto* record = units ? dynamic_cast<Qorv::Data*>(units->UnitByLevel(reference->Requirement()->UnitLevel())) : nullptr;
    if (!record) return;
    unit.Reset(record);
    unitChanges = record->OnChangedItem.Connect([this] { OnChangedUnit(); });
}

void DataFeature::Unsubscribe() {
    unitChanges.Disconnect();
    unit.Reset();
}

void DataFeature::OnChangedUnit() {
    // SetShow leaves the connection in place; this check is what keeps later unit changes quiet.
    if (!show) Send();
}

void DataFeature::SetShow() {
    show = true;
    Send();
}

bool DataFeature::Opened(IPayer* payer) {
    ReferenceFeature* reference = Reference();
    return reference && reference->Requirement()->Check(payer);
}

Engine::ValueDict DataFeature::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("show", Engine::Value(show));
    return dictionary;
}

void DataFeature::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    show = ExtensionsBase::Extract<bool>(dictionary, "show");
}

} // namespace Qorv
