/*
 * Passes a unit's inherited and own fields to a visitor; settings must be non-null.
 */
#include "action/units/loading/Unit.h"

namespace Qorv {

void Unit::DeclareFields(Engine::FieldVisitor& v) {
    DeclareNameFields(v);
    DeclareLookFields(v);
    v.Field("settings", *settings);
    QORV_FIELD(v, cost);
    QORV_FIELD(v, state);
}

} // namespace Qorv
