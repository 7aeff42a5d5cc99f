#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class WarningMsg;
}

namespace Qorv::UI {

/// The modal warning window. It answers only Message::Warning carrying a WarningMsg (by value),
/// not page switches: the warning text shows the message at font size 30, the header its header,
/// the icon image (when set) the picture "Textures/MessageIcons/<icon>" through the resources
/// loader (it keeps its picture when there is none), and the window shows. OnClickOk and
/// OnClickCancel, bound to the buttons in its template, hide it.
///
/// Designer fields after Window's: "header", "warningText", "okButton", "icon".
class WindowWarning : public Window {
public:
    Engine::Ref<Engine::UI::Text> header;
    Engine::Ref<Engine::UI::Text> warningText;
    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Image> icon;

    /// The font size of the warning text.
    static constexpr int MessageFontSize = 30;
    /// Where the icon pictures are, by the warning's icon name.
    static constexpr const char* IconFolder = "Textures/MessageIcons/";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, header);
        QORV_FIELD(v, warningText);
        QORV_FIELD(v, okButton);
        QORV_FIELD(v, icon);
    }

    /// "[WindowWarning] " + the object's name.
    std::string Description() const override;
    /// Shows a Warning [WarningMsg]; every other message is ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Fills the window from the warning and shows it.
    void ShowWarning(const WarningMsg& warning);
    /// Hide the window.
    void OnClickOk();
    void OnClickCancel();
};

} // namespace Qorv::UI
