#include "action/weapons/data/WeaponEntity.h"

namespace Qorv {

void WeaponEntity::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("title", title, std::string());
    v.Field("id", id, 0);
    v.Field("type", type, UIItemType::None);
    v.Field("weaponClass", weaponClass, Qorv::WeaponClass::None);
    v.Field("slot", slot, WeaponSlot::None);
    v.Field("description", description, std::string());
    v.Field("icon", icon, std::string());
    v.Field("prefabBase", prefabBase, std::string());
    v.Field("prefabBattle", prefabBattle, std::string());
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
