#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

/// A placeholder list item (item kind ItemSpecButton): it reports its kind and can destroy
/// itself; Initialize, Move and its id are not supported (an error line each).
///
/// Designer fields after UIBase's: "backImage", "icon", "text", "button", "backImagePath",
/// "iconPath" (empty), "id" (-1).
class ItemSpecButtonTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Button> button;
    std::string backImagePath;
    std::string iconPath;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, backImage);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, text);
        QORV_FIELD(v, button);
        QORV_FIELD(v, backImagePath);
        QORV_FIELD(v, iconPath);
        QORV_FIELD(v, id);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int index) override;
    void DestroySelf() override;
    int ID() const override;
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemSpecButton; }
};

} // namespace Qorv
