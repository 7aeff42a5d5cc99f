#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// The timer banner: the first text parameter, translated, in the first colour parameter, for the
/// first int parameter's seconds (showTimeByDefault when 0 or less). A banner asked for while one is
/// on screen replaces its text and restarts its close timer.
///
/// Designer fields after Window's: "informerText", "showTimeByDefault" (2).
class WindowTimeInformer : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> informerText;
    int showTimeByDefault = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, informerText);
        QORV_FIELD(v, showTimeByDefault);
    }

    std::string Description() const override { return "[WindowTimeInformer] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    /// The base reaction; a SetPage of one of its pages while it is on screen shows the new banner.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Writes the text in its colour and closes after the seconds.
    void Inform(const MessageParameters& parameters);
};

} // namespace Qorv::MABBEX
