/*
 * Runs a cooldown from a time stamp kept as the value of a player resource. Update stores the
 * current time there, and Check, Left and Count compare that stamp with the clock, so no timer
 * runs in this object. The record is looked up by timeResource and cached, and the cache must be
 * dropped whenever the id changes.
 */
#include "data/requirements/RequirementTimeResource.h"

#include "core/program/CurrentTime.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataResource* RequirementTimeResource::DataResource() {
    if (Qorv::DataResource* cached = dataResource.Get()) return cached;
    Qorv::DataResource* found = ExtensionsBase::GetData<Qorv::DataResource>(ReferenceType::Resources, timeResource);
    // Only a hit is kept; after a miss the next call searches again.
    if (found) dataResource.Reset(found);
    return found;
}

void RequirementTimeResource::SetTimeResource(std::string value) {
    timeResource = std::move(value);
    dataResource.Reset();
}

bool RequirementTimeResource::Check(IPayer* payer) {
    (void)payer;
    // An empty id is answered before the lookup, since it means no condition and not a missing
    // record.
    if (timeResource.empty()) return true;
    Qorv::DataResource* record = DataResource();
    if (!record) return false;
    // With a stamp of 1000 and 15 seconds, this is false at 1015 and true just after.
    return record->Value() + static_cast<double>(seconds) < ExtensionsBase::CurrentTime();
}

double RequirementTimeResource::Left() {
    // An empty id names no record: answered like a missing one, without asking the lookups.
    Qorv::DataResource* record = timeResource.empty() ? nullptr : DataResource();
    // This reads like a cooldown that has run out, while Check answers false for a missing record.
    if (!record) return -1.0;
    // With a stamp of 1000 and 15 seconds, 5 are left at 1010 and -5 at 1020.
    return record->Value() + static_cast<double>(seconds) - ExtensionsBase::CurrentTime();
}

std::string RequirementTimeResource::Text(IPayer* payer) {
    (void)payer;
    std::string text = Translate(label);
    Qorv::DataResource* record = timeResource.empty() ? nullptr : DataResource();
    // The label is returned unformatted here, as there is no time to put in.
    if (!record) return text;
    // The label is designer text (or its translation): a broken placeholder stays as written.
    return ExtensionMethods::Format(text, ExtensionMethods::ToTime(Left()));
}

double RequirementTimeResource::Count(IPayer* payer) {
    (void)payer;
    if (timeResource.empty()) return 0.0;
    Qorv::DataResource* record = DataResource();
    if (!record) return 0.0;
    // With a stamp of 1000 and 15 seconds, 1030 gives 2.0 and 1040 about 2.67.
    return (ExtensionsBase::CurrentTime() - record->Value()) / static_cast<double>(seconds);
}

void RequirementTimeResource::Update(IPayer* payer) {
    (void)payer;
    if (timeResource.empty()) return;
    // Without a record nothing is stored, and none is created here.
    if (Qorv::DataResource* record = DataResource()) record->Set(ExtensionsBase::CurrentTime());
}

Engine::ValueDict RequirementTimeResource::Serialize() const {
    Engine::ValueDict dictionary = Requirement::Serialize();
    dictionary.Set("seconds", Engine::Value(seconds));
    dictionary.Set("timeResource", Engine::Value(timeResource));
    dictionary.Set("label", Engine::Value(label));
    return dictionary;
}

void RequirementTimeResource::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Requirement::Deserealize(dictionary);
    seconds = Extract<int64_t>(dictionary, "seconds");
    // The setter also drops the record cached for the previous id.
    SetTimeResource(Extract<std::string>(dictionary, "timeResource"));
    label = Extract<std::string>(dictionary, "label");
}

void RequirementTimeResource::DeclareFields(Engine::FieldVisitor& v) {
    Requirement::DeclareFields(v);
    QORV_FIELD(v, seconds);
    QORV_FIELD(v, timeResource);
    QORV_FIELD(v, label);
    // Reading fills timeResource without SetTimeResource, so the cached record is dropped here.
    if (v.IsReading()) dataResource.Reset();
}

} // namespace Qorv
