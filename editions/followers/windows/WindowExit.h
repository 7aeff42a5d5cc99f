#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

/// The exit confirmation. While it is on screen it hears no bus message: it leaves only through
/// its buttons. The exit button leaves the round for goToPage (Message::ToHangar, GamePhase
/// [Result], then RequestPage [goToPage] to the page router) or, with Page::None, quits the
/// program; the cancel button goes back to cancelPage without changing the router's page
/// (SetPage [cancelPage] to its subscribers). Either hides the window first.
///
/// Designer fields after Window's: "exitButton", "cancelButton" (may be absent), "goToPage"
/// (None: quit), "cancelPage" (None).
class WindowExit : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> exitButton;
    Engine::Ref<Engine::UI::Button> cancelButton;
    Page goToPage = Page::None;
    Page cancelPage = Page::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, exitButton);
        QORV_FIELD(v, cancelButton);
        QORV_FIELD(v, goToPage);
        QORV_FIELD(v, cancelPage);
    }

    std::string Description() const override { return "[WindowExit] " + Name(); }
    /// Nothing while on screen; as every window while hidden.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Leaves the round for goToPage, or quits (see the class).
    void Exit();
    /// Back to cancelPage (see the class).
    void Cancel();

protected:
    void OnCreated() override;
};

} // namespace Qorv::MABBEX
