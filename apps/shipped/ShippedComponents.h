#pragma once

namespace Qorv {

/// Registers, under the names the data files give them, the components of every layer that the
/// shipped game's scenes and templates use. The program and every fixture that loads the shipped
/// scene call this one function, so a new component is registered in one place.
void RegisterShippedGameComponents();

} // namespace Qorv
