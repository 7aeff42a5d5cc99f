#pragma once

namespace Qorv {

/// Registers the core's scene behaviours under the names data files give them. Safe to call again.
void RegisterCoreComponents();

} // namespace Qorv
