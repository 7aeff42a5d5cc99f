#pragma once

namespace Qorv::BRINDO {

/// Registers the cube-building edition's components by name. Registering again does nothing.
void RegisterBrindoComponents();

} // namespace Qorv::BRINDO
