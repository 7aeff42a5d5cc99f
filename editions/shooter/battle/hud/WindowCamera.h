#pragma once

#include "ui/pages/Window.h"

namespace Qorv::UI {

/// The camera window of the battle screen: after the window's own page handling, its object is
/// active exactly while the last Message::ShowWindowRequest [bool] said true.
class WindowCamera : public Window {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
};

} // namespace Qorv::UI
