/*
 * Holds the naming and the switch service entry for the main cameras that derive from it.
 */
#include "action/units/cameras/SwitchableMainCamera.h"

#include "action/units/cameras/CameraSwitcher.h"
#include "engine/SceneObject.h"

namespace Qorv {

void SwitchableMainCamera::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void SwitchableMainCamera::RegisterInSwitcher() { CameraSwitching::Join(this); }

void SwitchableMainCamera::UnRegisterInSwitcher() { CameraSwitching::Leave(this); }

// Kind "ThirdPersonCamera" on an object named "Rig" gives "[ThirdPersonCamera] Rig"; without an
// owner the name part is empty.
std::string SwitchableMainCamera::Describe(const char* kind) const {
    return std::string("[") + kind + "] " + (Owner() ? Owner()->Name() : std::string());
}

} // namespace Qorv
