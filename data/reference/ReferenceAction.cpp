/*
 * Declares the base's fields first, then the resource price.
 */
#include "data/reference/ReferenceAction.h"

namespace Qorv {

void ReferenceAction::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceActionBase::DeclareFields(v);
    QORV_FIELD(v, price);
}

} // namespace Qorv
