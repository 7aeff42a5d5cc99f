#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

namespace Qorv::UI {

/// The lock notice of a locked unit: Message::EntityUpdated with an IResearchEntity in state 0
/// shows it with the translation of "iUnlock", {0} being the translated currency ("iPoint") and
/// {1} the price in points.
///
/// Designer fields after Window's: "label".
class WindowLock : public Window {
public:
    Engine::Ref<Engine::UI::Text> label;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, label);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
};

} // namespace Qorv::UI
