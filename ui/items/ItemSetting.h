#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

namespace Qorv::UI {

/// A row of a settings list: a label and its value. Rows stack downward by their own height.
///
/// Initialize [int index, text key, text value] shows the translated key and the value as given;
/// [int index, SettingName, Clamper] (no text, or an empty first text) shows the translation of
/// "i" + the setting's name and the Clamper's display text of that setting.
///
/// Designer fields after UIBase's: "id" (0), "key", "value" (labels).
class ItemSetting : public UIItem {
public:
    Engine::Ref<Engine::UI::Text> key;
    Engine::Ref<Engine::UI::Text> value;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, key);
        QORV_FIELD(v, value);
    }

    /// Anchored position (0, -Height x index).
    void Move(int index) override;
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemSetting; }
};

} // namespace Qorv::UI
