#pragma once

namespace Qorv {

/// Registers the shooter's screens (login, lobby, hangar, cloakroom, weapon shop) and the methods
/// their templates bind to buttons, fields and toggles. Registering again does nothing.
void RegisterShooterComponents();

} // namespace Qorv
