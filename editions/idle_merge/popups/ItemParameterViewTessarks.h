#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

/// One caption-and-value row of a parameter list (item kind ItemParameterView).
///
/// Initialize [caption key, value key, icon path, int id]: each value only when it is there; the
/// caption and the value are shown translated, the icon path is kept in iconPath and its picture
/// shown in the icon (a row whose picture does not load hides its icon). Move is not supported (an
/// error line).
///
/// Designer fields after UIBase's: "textCaption", "icon", "textValue" (labels and image),
/// "iconPath" ("UI/Textures/Units/ship001.png"), "id" (-1).
class ItemParameterViewTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> textCaption;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> textValue;
    std::string iconPath = "UI/Textures/Units/ship001.png";
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, textCaption);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, textValue);
        QORV_FIELD(v, iconPath);
        QORV_FIELD(v, id);
    }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Not supported: an error line, nothing moves.
    void Move(int index) override;
    /// Destroys the row's object (at the end of the frame).
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemParameterView; }

private:
    // Shows the picture of iconPath in the icon, or hides the icon without one.
    void ShowIcon();
};

} // namespace Qorv
