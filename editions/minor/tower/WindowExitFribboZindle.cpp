/*
 * Wires the apply button so that a single press quits the application; the cancel button gets no
 * handler here.
 */
#include "editions/minor/tower/WindowExitFribboZindle.h"

#include "core/program/Application.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowExitFribboZindle::OnCreated() {
    Window::OnCreated();
    FlowWindows::OnPressed(applyExit.Get(), [] { Application::Quit(); });
}

} // namespace Qorv::MABBEX
