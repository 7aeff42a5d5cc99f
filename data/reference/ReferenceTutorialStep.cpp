/*
 * Declares the designer fields of one tutorial step, the base's first, so that a field visitor can
 * reach them.
 */
#include "data/reference/ReferenceTutorialStep.h"

namespace Qorv {

void ReferenceTutorialStep::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, item);
    QORV_FIELD(v, message);
    QORV_FIELD(v, count);
    QORV_FIELD(v, scale);
    QORV_FIELD(v, getCase);
    QORV_FIELD(v, findUnit);
    QORV_FIELD(v, findBox);
    QORV_FIELD(v, stepToSave);
    QORV_FIELD(v, merge);
    QORV_FIELD(v, putIntoWay);
    QORV_FIELD(v, showHand);
}

} // namespace Qorv
