#pragma once

namespace Qorv {

/// Registers the card edition's components by name. Registering again does nothing.
void RegisterCardsComponents();

} // namespace Qorv
