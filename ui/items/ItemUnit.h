#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

namespace Qorv::UI {

/// A unit icon in a row: its translated name and its picture "Textures/Units/<picture>". Items
/// stand in a row to the right with 12 units between them.
///
/// Initialize [int index, text name, text picture]. A picture the resources loader does not have
/// leaves the icon as it is.
///
/// Designer fields after UIBase's: "id" (0), "title" (label), "icon" (image).
class ItemUnit : public UIItem {
public:
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Image> icon;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, title);
        QORV_FIELD(v, icon);
    }

    /// Anchored position ((Width + 12) x index, 0).
    void Move(int index) override;
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemUnit; }
};

} // namespace Qorv::UI
