#pragma once

namespace Qorv::GROTTLES {

/// Registers the tank edition's components by name. Registering again does nothing.
void RegisterGrottleComponents();

} // namespace Qorv::GROTTLES
