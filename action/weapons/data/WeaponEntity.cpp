#include "action/weapons/data/WeaponEntity.h"

namespace Qorv {

void WeaponEntity::DeclareFields(Engine::FieldVisitor& v) {
    DeclareNameFields(v);
    v.Field("weaponClass", weaponClass, Qorv::WeaponClass::None);
    v.Field("slot", slot, WeaponSlot::None);
    DeclareLookFields(v);
    v.Field("settings", *settings);
}

const std::string& WeaponEntity::Id() const {
    if (!idTextMade || idTextOf != id) {
        idText = std::to_string(id);
        idTextOf = id;
        idTextMade = true;
    }
    return idText;
}

std::string WeaponEntity::Subfolder() const { return ToString(slot); }

} // namespace Qorv
