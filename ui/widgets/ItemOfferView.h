#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Qorv::UI {

/// A three-part offer line: a picture, a translated text and a picture.
///
/// Initialize [text left picture path, text key, text right picture path]. A part changes only
/// when its element is set and its value is not empty; a picture that cannot be loaded keeps the
/// one the image has.
///
/// Its ID is a number unique to the item in this run, given when it is made; writing it changes
/// nothing.
///
/// Designer fields after UIBase's: "leftIcon" (image), "middleText" (label), "rightIcon" (image).
class ItemOfferView : public UIItem {
public:
    Engine::Ref<Engine::UI::Image> leftIcon;
    Engine::Ref<Engine::UI::Text> middleText;
    Engine::Ref<Engine::UI::Image> rightIcon;

    ItemOfferView();

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, leftIcon);
        QORV_FIELD(v, middleText);
        QORV_FIELD(v, rightIcon);
    }

    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;
    int ID() const override { return instanceNumber; }
    void SetID(int) override {}
    UIItemType ItemType() const override { return UIItemType::ItemOfferView; }

    /// Shows the picture at leftIconPath, the translation of text and the picture at rightIconPath.
    void Init(const std::string& leftIconPath, const std::string& text, const std::string& rightIconPath);

private:
    int instanceNumber;
};

} // namespace Qorv::UI
