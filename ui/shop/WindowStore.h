#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The store window of the office screens. Each time it is shown for a page (the first Page
/// parameter) the auto button shows only for the page Order and the cancel button only for the
/// others; both click handlers are attached once (taken off first, then added again).
///
/// Designer fields after Window's: "autoButton", "cancelButton" (each optional).
class WindowStore : public Window {
public:
    Engine::Ref<Engine::UI::Button> autoButton;
    Engine::Ref<Engine::UI::Button> cancelButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, autoButton);
        QORV_FIELD(v, cancelButton);
    }

    /// The buttons for the page (see the class), then the window's after-show.
    void AfterShow(const MessageParameters& parameters) override;
    /// What the auto button does: nothing is settled for it yet.
    void OnAutoButtonClick() {}
    /// What the cancel button does: nothing is settled for it yet.
    void OnCancelClick() {}

private:
    // Replaced at every show, left when the window goes.
    Engine::Connection autoClicks;
    Engine::Connection cancelClicks;
};

} // namespace Qorv::UI
