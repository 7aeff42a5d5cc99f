#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// The kill banner: two lines and the kill icon for a few seconds when a band leader is killed.
/// Parameters, read by type and position: text 1 and text 2 (first and second text), the icon flag
/// (first bool), the second line's colour (first colour), the seconds (first int; showTimeByDefault
/// when 0 or less), the victim (first band) and the killer (second band).
///
/// A banner asked for while one is on screen replaces its lines and restarts its close timer.
///
/// Designer fields after Window's: "informerIcon", "informerTopText", "informerBottomText",
/// "showTimeByDefault" (2).
class WindowInformer : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> informerIcon;
    Engine::Ref<Engine::UI::Text> informerTopText;
    Engine::Ref<Engine::UI::Text> informerBottomText;
    int showTimeByDefault = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, informerIcon);
        QORV_FIELD(v, informerTopText);
        QORV_FIELD(v, informerBottomText);
        QORV_FIELD(v, showTimeByDefault);
    }

    std::string Description() const override { return "[WindowInformer] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// The base reaction; a SetPage of one of its pages while it is on screen shows the new banner.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Writes the lines and the icon (see the class) and closes after the seconds.
    void Inform(const MessageParameters& parameters);
};

} // namespace Qorv::MABBEX
