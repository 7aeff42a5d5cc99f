#pragma once

namespace Qorv {

/// Registers the game-flow services under the names data files give them. Safe to call again.
void RegisterFlowComponents();

} // namespace Qorv
