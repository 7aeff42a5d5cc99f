/*
 * Binds the designer fields after the base's; members set at run time, such as numericId and
 * itemType, are not declared.
 */
#include "data/reference/ReferenceWeapon.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceWeapon::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, weaponClass);
    QORV_FIELD(v, weaponSlot);
    DeclarePointerField(v, "settings", settings);
    QORV_FIELD(v, price);
    QORV_FIELD(v, defaultState);
}

} // namespace Qorv
