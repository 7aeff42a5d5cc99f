#include "action/units/loading/Unit.h"

namespace Qorv {

void Unit::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("title", title, std::string());
    v.Field("id", id, 0);
    v.Field("type", type, UIItemType::None);
    v.Field("description", description, std::string());
    v.Field("icon", icon, std::string());
    v.Field("prefabBase", prefabBase, std::string());
    v.Field("prefabBattle", prefabBattle, std::string());
    v.Field("settings", *settings);
    v.Field("cost", cost);
    v.Field("state", state, ItemShopState::Locked);
}

} // namespace Qorv
