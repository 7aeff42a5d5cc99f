/*
 * Declares the base's designer fields first, then the department's own; the shared settings
 * pointer goes through DeclarePointerField.
 */
#include "data/departments/ReferenceDepartment.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceDepartment::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, departmentType);
    DeclarePointerField(v, "settings", settings);
    QORV_FIELD(v, upgrades);
    QORV_FIELD(v, roomReference);
}

} // namespace Qorv
