#pragma once

namespace Qorv {

/// Registers the developer tools under the names scene files give them ("ScreenshotMaker",
/// "AutoCapturer"). Safe to call again.
void RegisterDevtoolsComponents();

} // namespace Qorv
