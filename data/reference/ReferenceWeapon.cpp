#include "data/reference/ReferenceWeapon.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceWeapon::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    v.Field("weaponClass", weaponClass, WeaponClass::AssaultRifle);
    v.Field("weaponSlot", weaponSlot, WeaponSlot::Primary);
    DeclarePointerField(v, "settings", settings);
    v.Field("price", price);
    v.Field("defaultState", defaultState, false);
}

} // namespace Qorv
