#include "action/weapons/entities/ItemEntity.h"

#include "action/weapons/entities/SettingsField.h"

namespace Qorv {

ItemEntity::ItemEntity() : settings(std::make_shared<Qorv::Settings>()) {}

std::string ItemEntity::Subfolder() const { return ToString(customizeType); }

void ItemEntity::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("title", title, std::string());
    v.Field("id", id, 0);
    v.Field("type", type, UIItemType::None);
    v.Field("description", description, std::string());
    v.Field("icon", icon, std::string());
    v.Field("prefabBase", prefabBase, std::string());
    v.Field("prefabBattle", prefabBattle, std::string());
    DeclareSettingsField(v, "settings", *settings, title);
    v.Field("customizeType", customizeType, Qorv::CustomizeType::None);
}

} // namespace Qorv
