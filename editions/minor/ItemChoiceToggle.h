#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Qorv {

/// An item of a choice list whose toggles share one toggle group: it shows a player record's
/// designer name (translated) and icon, and its toggle writes the record's use. The toggle is set
/// to the record's state before its handler is attached, so showing the list changes nothing.
/// Every slot may be absent. Move does nothing; DestroySelf destroys the object.
///
/// Designer fields after UIBase's: "title", "icon", "toggle".
class ItemChoiceToggle : public UI::UIItem {
public:
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Toggle> toggle;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, title);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, toggle);
    }

    void Move(int) override {}

protected:
    /// Joins the toggle to the first toggle group of the parameters and binds it to the record's
    /// use: shown first, without notice, then followed.
    void BindToggle(bool used, const MessageParameters& parameters);
    /// Shows the translated name and the picture at the icon path; a picture that does not load
    /// leaves the image as it is.
    void ShowRecord(const std::string& name, const std::string& iconPath);
    /// The toggle's change: writes the record's use.
    virtual void OnToogle(bool value) = 0;

private:
    Engine::CallbackToken listener = 0;
};

} // namespace Qorv
