#pragma once

#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/loading/ITipEntity.h"
#include "ui/loading/TipType.h"

#include <cstdint>
#include <string>

namespace Qorv::UI {

/// A loading tip: a designer asset, one JSON file a tip in the tips service's folder; its name is
/// the file's name.
///
/// Designer fields: "id" (-1), "title" (empty), "timeToReading" (5 s), "level" (0), "icon",
/// "description" (empty), "type" (None), "itemType" (ItemTip).
class TipEntity : public Engine::Object, public ITipEntity {
public:
    int32_t id = -1;
    std::string title;
    float timeToReading = 5.0f;
    int32_t level = 0;
    std::string icon;
    std::string description;
    TipType type = TipType::None;
    UIItemType itemType = UIItemType::ItemTip;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, title);
        QORV_FIELD(v, timeToReading);
        QORV_FIELD(v, level);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, description);
        QORV_FIELD(v, type);
        QORV_FIELD(v, itemType);
    }

    /// The asset's name.
    std::string assetName;

    TipType Type() const override { return type; }
    void SetType(TipType value) override { type = value; }
    const std::string& Title() const override { return title; }
    void SetTitle(std::string value) override { title = std::move(value); }
    int32_t Level() const override { return level; }
    void SetLevel(int32_t value) override { level = value; }
    float TimeToReading() const override { return timeToReading; }
    void SetTimeToReading(float value) override { timeToReading = value; }

    int32_t ID() const override { return id; }
    std::string Name() const override { return assetName; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return itemType; }
};

} // namespace Qorv::UI
