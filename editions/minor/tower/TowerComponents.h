#pragma once

namespace Qorv {

/// Registers the components of the tower-building edition (Zindle) by the names its scene uses.
void RegisterTowerComponents();

} // namespace Qorv
