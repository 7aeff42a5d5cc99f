/*
 * Multiplies the base amount by a power of q, with the inherited dependence count as exponent, and
 * stores q beside the inherited fields.
 */
#include "data/prices/ReferencePriceGeometryProgression.h"

#include "core/files/StoredFields.h"
#include "core/text/ExtensionMethodsText.h"

#include <cmath>

namespace Qorv {

double ReferencePriceGeometryProgression::GetAmount(IPayer* payer) {
    const double base = ReferencePrice::GetAmount(payer);
    const double n = static_cast<double>(Dependence(payer));
    // Amount 100, q 1.5 and n 3 give 337.5, rounded to 338. With n 0 the power is 1, so the base
    // amount stands, rounded.
    return ExtensionMethods::Round(base * std::pow(q, n), 0);
}

Engine::ValueDict ReferencePriceGeometryProgression::Serialize() const {
    return StoredFields::WriteOwn<ReferencePriceDependence>(*this);
}

void ReferencePriceGeometryProgression::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferencePriceDependence::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferencePriceDependence>(*this, *dictionary);
}

void ReferencePriceGeometryProgression::DeclareFields(Engine::FieldVisitor& v) {
    ReferencePriceDependence::DeclareFields(v);
    QORV_FIELD(v, q);
}

} // namespace Qorv
