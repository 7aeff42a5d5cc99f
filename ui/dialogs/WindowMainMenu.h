#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The menu window that asks the exit question: on MainMenuToExit (a menu button) it sends
/// ApplyExitWindow [the translation of "iExitCaption", None] to its subscribers (the UI service),
/// so the exit confirmation opens and confirming it quits the application. It listens to the UI
/// service whatever its senders say.
class WindowMainMenu : public Window {
public:
    /// "[WindowMainMenu] " + the object's name.
    std::string Description() const override;
    /// The window's page handling, then the exit question on MainMenuToExit.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    /// The window's start, then it joins the UI service both ways (neither is doubled).
    void OnStarted() override;
    /// The window's clean-up, then it leaves the UI service.
    void OnDestroyed() override;
};

} // namespace Qorv::UI
