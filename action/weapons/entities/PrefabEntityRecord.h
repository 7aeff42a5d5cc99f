#pragma once

#include "core/types/UIItemType.h"
#include "data/contracts/IPrefabEntity.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// What the designer records of units, weapons and equipment share: the name, id, item kind,
/// description, icon, the two template paths and the numbers, each read through the record's field
/// declaration under its own key ("title", "id", "type" (-1), "description", "icon", "prefabBase",
/// "prefabBattle"). A record keeps its own order of keys: it declares the first three and the next
/// four through the two helpers below, its own keys between or after them.
class PrefabEntityRecord : public Engine::Object, public virtual IPrefabEntity {
public:
    std::string title;
    int32_t id = 0;
    UIItemType type = UIItemType::None;
    std::string description;
    std::string icon;
    /// Template path of the model shown in menus.
    std::string prefabBase;
    /// Template path of the model used in battle.
    std::string prefabBattle;
    /// Never null.
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();

    int32_t ID() const override { return id; }
    /// The title.
    std::string Name() const override { return title; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return type; }
    std::string PrefabBase() const override { return prefabBase; }
    std::string PrefabBattle() const override { return prefabBattle; }

protected:
    /// "title", "id", "type".
    void DeclareNameFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, title);
        QORV_FIELD(v, id);
        QORV_FIELD(v, type);
    }
    /// "description", "icon", "prefabBase", "prefabBattle".
    void DeclareLookFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, description);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, prefabBase);
        QORV_FIELD(v, prefabBattle);
    }
};

} // namespace Qorv
