#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The exit confirmation. The router hands it the question with ApplyExitWindowData [caption,
/// page] before it opens the ApplyExit page; the confirm button's ApplyWindowApply (no
/// parameters) makes it answer ApplyWindowApply [page, true] to its subscribers (the UI service,
/// so the game-state service hears it: Base leaves the match, None quits) and hide; the cancel
/// button's ApplyWindowCancel hides it while the router goes back. Its own answer, heard back
/// through the UI service, changes nothing. Each show or hide brings it in front of its siblings.
///
/// Designer fields after Window's: "captionText" (the question's label), "windowAfterApply" (the
/// page the answer carries, Base).
class WindowApplyExit : public Window {
public:
    Engine::Ref<Engine::UI::Text> captionText;
    /// The page sent with the confirmation.
    Page windowAfterApply = Page::Base;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, captionText);
        QORV_FIELD(v, windowAfterApply);
    }

    /// "[WindowApplyExit] " + the object's name.
    std::string Description() const override;
    /// The window's page handling, then the confirmation messages (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The window's show or hide, then the window moves in front of its siblings.
    void Show(bool show, const MessageParameters& parameters) override;

protected:
    /// Logs "<name> OnDestroy", runs the window's clean-up and leaves the UI service.
    void OnDestroyed() override;
};

} // namespace Qorv::UI
