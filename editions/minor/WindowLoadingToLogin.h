#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Routine.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {

/// The loading window of a battle edition: once the profile has loaded (Message::ProfileLoaded,
/// after the window's own reaction) it requests Page::Base from its subscribers (the page router),
/// and at the end of that frame, through the routine host (StaticType::Routines), Page::Login from
/// the page router, which is then the page left open. The base page takes this window away, so the
/// second request does not wait on it. Without a routine host the login page is requested at once.
class WindowLoadingToLogin : public UI::Window {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

private:
    static Engine::Routine LoginRoutine();
};

} // namespace Qorv
