#pragma once

namespace Qorv::KESTRUM {

/// Registers the rifle-duel edition's components by name. Registering again does nothing.
void RegisterKestrumComponents();

} // namespace Qorv::KESTRUM
