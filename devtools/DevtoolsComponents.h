#pragma once

namespace Qorv {

/// Registers the developer tools under the names scene files give them ("ScreenshotMaker",
/// "DevelopmentInfo", "RealtimeConsole" in development builds only, the debug behaviours and the
/// placeholders of behaviours without work). A placeholder's name already taken by a real
/// behaviour is left to it, so call this after the editions' registrations. Safe to call again.
void RegisterDevtoolsComponents();

} // namespace Qorv
