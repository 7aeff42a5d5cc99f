/*
 * Maps a weapon record to its named fields and keeps the id's text form, so that Id can return a
 * reference.
 */
#include "action/weapons/data/WeaponEntity.h"

namespace Qorv {

void WeaponEntity::DeclareFields(Engine::FieldVisitor& v) {
    DeclareNameFields(v);
    QORV_FIELD(v, weaponClass);
    QORV_FIELD(v, slot);
    DeclareLookFields(v);
    v.Field("settings", *settings);
}

const std::string& WeaponEntity::Id() const {
    // The flag is needed for the first call: an id of 0 already equals the initial idTextOf while
    // idText is still empty.
    if (!idTextMade || idTextOf != id) {
        idText = std::to_string(id);
        idTextOf = id;
        idTextMade = true;
    }
    return idText;
}

std::string WeaponEntity::Subfolder() const { return ToString(slot); }

} // namespace Qorv
