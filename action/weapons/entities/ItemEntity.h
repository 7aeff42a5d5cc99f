#pragma once

#include "action/weapons/contracts/IItemEntity.h"
#include "action/weapons/entities/PrefabEntityRecord.h"
#include "data/contracts/CustomizeType.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

/// An equipment entity (designer asset): a model for a body or equipment slot. Its model folder
/// is the name of its customization type ("Helmet"). Designer fields in order: "title", "id",
/// "type" (-1), "description", "icon", "prefabBase", "prefabBattle", "settings", "customizeType".
class ItemEntity : public PrefabEntityRecord, public IItemEntity {
public:
    Qorv::CustomizeType customizeType = Qorv::CustomizeType::None;

    std::string Subfolder() const override;
    Qorv::CustomizeType CustomizeType() const override { return customizeType; }
    /// The entity's numbers (never null).
    Qorv::Settings* Settings() const { return settings.get(); }

    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
