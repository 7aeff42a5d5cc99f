#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/controls/UIButtonSetPage.h"
#include "ui/items/UIItem.h"

namespace Qorv::UI {

/// A window header: a translated title and a back button that asks for a page.
///
/// Initialize [text key, Page]: the title shows the translation of the key; with Page None the
/// button's object is hidden, otherwise it is shown and the button asks for that page.
///
/// Designer fields after UIBase's: "id" (0), "button" (a UIButtonSetPage), "text" (label).
class ItemHeader : public UIItem {
public:
    Engine::Ref<UIButtonSetPage> button;
    Engine::Ref<Engine::UI::Text> text;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, button);
        QORV_FIELD(v, text);
    }

    /// The engine button of button, or nullptr.
    Engine::UI::Button* HeaderButton() const;

    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemHeader; }
};

} // namespace Qorv::UI
