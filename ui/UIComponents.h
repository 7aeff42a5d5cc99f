#pragma once

namespace Qorv::UI {

/// Registers the UI framework's scene behaviours under the names data files give them. Safe to call
/// again.
void RegisterUIComponents();

} // namespace Qorv::UI
