#pragma once

#include "ui/pages/Window.h"

namespace Qorv::UI {

/// A window that ignores its page list: SignIn, or SetPage, whose own first Page is Base shows it;
/// ToBattle and ToGameMode hide it; everything else leaves it as it is. It listens to the UI
/// service whatever its senders say.
class DelPageSwitcher : public Window {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    /// The window's start, then it joins the UI service both ways (neither is doubled).
    void OnStarted() override;
    /// The window's end, then it leaves the UI service.
    void OnDestroyed() override;
};

} // namespace Qorv::UI
