/*
 * Declares the base's fields, then the ad price as "price".
 */
#include "data/reference/ReferenceActionADS.h"

namespace Qorv {

void ReferenceActionADS::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceActionBase::DeclareFields(v);
    v.Field("price", adsPrice);
}

} // namespace Qorv
