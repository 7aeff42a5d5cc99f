/*
 * Assembles the item's designer field list from the inherited name and look fields, its settings
 * and its customization type, which also names the model folder.
 */
#include "action/weapons/entities/ItemEntity.h"

#include "action/weapons/entities/SettingsField.h"

namespace Qorv {

std::string ItemEntity::Subfolder() const { return ToString(customizeType); }

void ItemEntity::DeclareFields(Engine::FieldVisitor& v) {
    DeclareNameFields(v);
    DeclareLookFields(v);
    DeclareSettingsField(v, "settings", *settings, title);
    QORV_FIELD(v, customizeType);
}

} // namespace Qorv
