/*
 * Decides when a skin or effect record counts as owned, current and already shown. Buy and Reward
 * both end in TakeOver, which marks ownership and then lets the payer's collection move the
 * current mark within the group. Available looks at ownership before the designer requirement.
 * Reference narrows the base lookup by type, so its result is tested for null before use.
 */
#include "editions/followers/data/DataObjectMabbex.h"

#include "core/contracts/IPayer.h"
#include "core/files/JsonConversion.h"
#include "editions/followers/data/DataObjectsMabbex.h"

namespace Qorv::MABBEX {

DataObjectMabbex::DataObjectMabbex(std::string id, const IReference& reference)
    : DataSelectableObject(std::move(id), reference) {
    // The base constructor has already set isCurrent from the designer's default mark. A reference
    // of another type leaves show false.
    if (const auto* designer = dynamic_cast<const ReferenceObjectMabbex*>(&reference)) {
        const RequirementQuestComplete* requirement = designer->Requirement();
        show = !requirement || requirement->QuestId().empty();
    }
}

void DataObjectMabbex::SetShow(bool value) {
    show = value;
    Send();
}

ReferenceObjectMabbex* DataObjectMabbex::Reference() { return dynamic_cast<ReferenceObjectMabbex*>(Data::Reference()); }

MABBEX::ObjectGroup DataObjectMabbex::ObjectGroup() {
    ReferenceObjectMabbex* reference = Reference();
    return reference ? reference->ObjectGroup() : MABBEX::ObjectGroup::None;
}

void DataObjectMabbex::TakeOver(IPayer* payer) {
    bought = true;
    auto* collection = payer ? payer->GetDatas<DataObjectsMabbex>(referenceType) : nullptr;
    // Only the collection that holds this record may change its neighbours.
    if (collection && collection->GetItem<DataObjectMabbex>(referenceId) == this) {
        // Clearing the flag first makes the collection's SetCurrent on this record count as a
        // change, so its event goes out even when the record was already current and only bought
        // changed.
        isCurrent = false;
        collection->SetCurrent(this);
        return;
    }
    // Reached without a payer or when the collection holds another record: no neighbour is
    // touched, and one event covers both flags.
    isCurrent = true;
    Send();
}

bool DataObjectMabbex::Buy(IPayer* payer) {
    ReferenceObjectMabbex* reference = Reference();
    if (!reference || !reference->Price()) return false;
    // Payment comes before any change of state, so a refused one leaves ownership and the current
    // mark as they were.
    if (!reference->Price()->Pay(payer, nullptr)) return false;
    TakeOver(payer);
    return true;
}

bool DataObjectMabbex::Reward(IPrice&, IPayer* payer) {
    TakeOver(payer);
    return true;
}

bool DataObjectMabbex::Available(IPayer* payer) {
    if (bought) return true;
    ReferenceObjectMabbex* reference = Reference();
    RequirementQuestComplete* requirement = reference ? reference->Requirement() : nullptr;
    return !requirement || requirement->Check(payer);
}

Engine::ValueDict DataObjectMabbex::Serialize() const {
    Engine::ValueDict dictionary = DataSelectableObject::Serialize();
    dictionary.Set("show", Engine::Value(show));
    dictionary.Set("bought", Engine::Value(bought));
    return dictionary;
}

void DataObjectMabbex::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    DataSelectableObject::Deserealize(dictionary);
    show = ExtensionsBase::Extract<bool>(dictionary, "show");
    bought = ExtensionsBase::Extract<bool>(dictionary, "bought");
}

ReferenceUnitMabbex* DataUnitMabbex::Reference() { return dynamic_cast<ReferenceUnitMabbex*>(Data::Reference()); }

ReferenceEffectMabbex* DataEffectMabbex::Reference() { return dynamic_cast<ReferenceEffectMabbex*>(Data::Reference()); }

} // namespace Qorv::MABBEX
