/*
 * Builds the window's description from its class tag and object name.
 */
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeWowTessark.h"

namespace Qorv {

std::string WindowUnitFreeUpgradeWowTessark::Description() const {
    return "[WindowUnitFreeUpgradeWowTessark] " + Name();
}

} // namespace Qorv
