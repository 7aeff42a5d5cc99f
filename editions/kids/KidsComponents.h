#pragma once

namespace Qorv::ZIVIDA {

/// Registers the kids' edition's components, the bindable methods of its buttons and icons and
/// the level objects as an asset kind of the resources loader. Registering again does nothing.
void RegisterKidsComponents();

} // namespace Qorv::ZIVIDA
