/*
 * Starts the leaderboard tabs once the base window is shown and releases them before the base is
 * destroyed, so their callbacks are disconnected first.
 */
#include "flow/leaderboard/WindowTournament.h"

namespace Qorv::UI {

std::string WindowTournament::Description() const { return "[WindowTournament] " + Name(); }

void WindowTournament::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    for (TransformMapper& tab : placers) tab.Init(*this);
}

void WindowTournament::OnDestroyed() {
    for (TransformMapper& tab : placers) tab.Release();
    Window::OnDestroyed();
}

} // namespace Qorv::UI
