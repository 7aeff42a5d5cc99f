#pragma once

#include "action/weapons/contracts/IItemEntity.h"
#include "data/contracts/CustomizeType.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class Settings;

/// An equipment entity (designer asset): a model for a body or equipment slot. Its model folder
/// is the name of its customization type ("Helmet"). Designer fields in order: "title", "id",
/// "type" (-1), "description", "icon", "prefabBase", "prefabBattle", "settings", "customizeType".
class ItemEntity : public Engine::Object, public IItemEntity {
public:
    ItemEntity();

    std::string title;
    int32_t id = 0;
    UIItemType type = UIItemType::None;
    std::string description;
    std::string icon;
    std::string prefabBase;
    std::string prefabBattle;
    std::shared_ptr<Qorv::Settings> settings;
    Qorv::CustomizeType customizeType = Qorv::CustomizeType::None;

    int32_t ID() const override { return id; }
    std::string Name() const override { return title; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return type; }
    std::string Subfolder() const override;
    std::string PrefabBase() const override { return prefabBase; }
    std::string PrefabBattle() const override { return prefabBattle; }
    Qorv::CustomizeType CustomizeType() const override { return customizeType; }
    /// The entity's numbers (never null).
    Qorv::Settings* Settings() const { return settings.get(); }

    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
