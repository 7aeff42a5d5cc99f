#include "data/reference/ReferenceAction.h"

namespace Qorv {

void ReferenceAction::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceActionBase::DeclareFields(v);
    v.Field("price", price);
}

} // namespace Qorv
