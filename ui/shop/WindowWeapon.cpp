/*
 * Supplies only the window's description; the rest is inherited from Window.
 */
#include "ui/shop/WindowWeapon.h"

namespace Qorv::UI {

std::string WindowWeapon::Description() const { return "[WindowWeapon] " + Name(); }

} // namespace Qorv::UI
