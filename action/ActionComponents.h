#pragma once

namespace Qorv {

/// Registers the action core's scene behaviours under the names data files give them. Safe to
/// call again.
void RegisterActionComponents();

} // namespace Qorv
