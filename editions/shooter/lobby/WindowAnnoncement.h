#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The announcement banner (in battle): each Message::Annoncement [text key], heard from the UI
/// service and from the match master, shows the translated text for `time` seconds. A new
/// announcement cuts the running banner and starts its own time; a result table that opens
/// (Message::Result [true, ...]) hides it.
///
/// Designer fields after Window's: "label", "time" (3 seconds).
class WindowAnnoncement : public Window {
public:
    Engine::Ref<Engine::UI::Text> label;
    float time = 3.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, label);
        QORV_FIELD(v, time);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Shows the banner with the translation of text (see the class).
    void Show(const std::string& text);
    using Window::Show;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Banner(Engine::Ref<WindowAnnoncement> self, std::string text);

    Engine::RoutineHandle showRoutine;
};

} // namespace Qorv::UI
