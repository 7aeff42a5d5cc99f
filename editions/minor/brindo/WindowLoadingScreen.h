#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "ui/pages/Window.h"

namespace Qorv::BRINDO {

/// The cube-building edition's loading window: once the profile has loaded (Message::ProfileLoaded,
/// after the window's own reaction) it requests Page::Base from its subscribers, the page router.
class WindowLoadingScreen : public UI::Window {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
};

} // namespace Qorv::BRINDO
