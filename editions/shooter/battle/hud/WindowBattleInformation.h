#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

namespace Qorv::UI {

/// The battle information line: Message::BattleInformation [text] shows the text in `label`; the
/// message without a text hides the label.
///
/// Designer fields after the window's: "label".
class WindowBattleInformation : public Window {
public:
    Engine::Ref<Engine::UI::Text> label;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, label);
    }

    void Initialize() override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
