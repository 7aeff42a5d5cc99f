/*
 * Finds or adds the camera component on its object, keeps it in `camera` and turns it on or off
 * through Activate. Joining and leaving go through CameraSwitching, from the start and destruction
 * hooks.
 */
#include "action/units/cameras/SimpleCamera.h"

#include "action/units/cameras/CameraSwitcher.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"

namespace Qorv {

std::string SimpleCamera::Name() const { return Owner() ? Owner()->Name() : std::string(); }

void SimpleCamera::RegisterInSwitcher() { CameraSwitching::Join(this); }

void SimpleCamera::UnRegisterInSwitcher() { CameraSwitching::Leave(this); }

void SimpleCamera::Activate(bool on) {
    if (Engine::Camera* c = camera.Get()) c->SetEnabled(on);
}

void SimpleCamera::OnCreated() {
    Engine::Camera* found = Owner()->GetComponent<Engine::Camera>();
    if (!found) found = Owner()->AddComponent<Engine::Camera>();
    camera.Reset(found);
    // Must follow the Reset, since Activate does nothing while `camera` is empty.
    Activate(false);
}

void SimpleCamera::OnStarted() { RegisterInSwitcher(); }

// Disabling only logs: the camera stays in the switcher until OnDestroyed.
void SimpleCamera::OnDisabled() { Engine::Log::Info("Camera " + Name() + " disabled!", this); }

void SimpleCamera::OnDestroyed() { UnRegisterInSwitcher(); }

} // namespace Qorv
