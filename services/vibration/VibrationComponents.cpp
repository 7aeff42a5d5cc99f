/*
 * Enters VibrationSystem in the component registry under the string scene files refer to.
 */
#include "services/vibration/VibrationComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/vibration/VibrationSystem.h"

namespace Qorv {

void RegisterVibrationComponents() { Engine::ComponentRegistry::Register<VibrationSystem>("VibrationSystem"); }

} // namespace Qorv
