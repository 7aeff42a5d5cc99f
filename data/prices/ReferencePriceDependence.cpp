/*
 * Adds to a resource price the name of another player record, as a type and an id, and asks the
 * payer for its count through Dependence, which derived prices turn into an amount. Both fields
 * are stored and read after the base's own.
 */
#include "data/prices/ReferencePriceDependence.h"

#include "core/contracts/IPayer.h"
#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

int64_t ReferencePriceDependence::Dependence(IPayer* payer) const {
    return payer ? payer->GetDependence(dependenceReferenceType, dependenceReferenceId) : 0;
}

Engine::ValueDict ReferencePriceDependence::Serialize() const {
    Engine::ValueDict dictionary = ReferencePriceResource::Serialize();
    // Written as a number and cast back through int32_t on reading, so renumbering the enum would
    // change what stored prices mean.
    dictionary.Set("dependenceReferenceType", Engine::Value(static_cast<int64_t>(dependenceReferenceType)));
    dictionary.Set("dependenceReferenceId", Engine::Value(dependenceReferenceId));
    return dictionary;
}

void ReferencePriceDependence::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the fields as they were.
    if (!dictionary) return;
    ReferencePriceResource::Deserealize(dictionary);
    dependenceReferenceType = static_cast<Qorv::ReferenceType>(
        static_cast<int32_t>(Extract<int64_t>(dictionary, "dependenceReferenceType")));
    dependenceReferenceId = Extract<std::string>(dictionary, "dependenceReferenceId");
}

void ReferencePriceDependence::DeclareFields(Engine::FieldVisitor& v) {
    ReferencePriceResource::DeclareFields(v);
    QORV_FIELD(v, dependenceReferenceType);
    QORV_FIELD(v, dependenceReferenceId);
}

} // namespace Qorv
