#pragma once

namespace Qorv {

/// Registers the remote settings service under the name scene files give it
/// ("EngineRemoteSettingsAPI"). Safe to call again.
void RegisterRemoteSettingsComponents();

} // namespace Qorv
