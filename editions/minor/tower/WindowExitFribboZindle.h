#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// The exit confirmation: one press of the apply button quits the application (saving first);
/// the cancel button's action is bound in the designer.
/// Designer fields after Window's: "applyExit", "cancelButton".
class WindowExitFribboZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> applyExit;
    Engine::Ref<Engine::UI::Button> cancelButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, applyExit);
        QORV_FIELD(v, cancelButton);
    }

    std::string Description() const override { return "[WindowExitFribboZindle] " + Name(); }

protected:
    void OnCreated() override;
};

} // namespace Qorv::MABBEX
