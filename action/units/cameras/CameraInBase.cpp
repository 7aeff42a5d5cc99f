/*
 * Runs the menu camera from two sides: page messages show or hide its object and set the idle turn
 * speed, while each frame turns the object and applies the zoom. With mainCamera set it registers
 * as the main camera on creation and with the switcher on start, and destruction takes both back.
 * That flag has to keep its value over the object's life, because it decides the removal as well
 * as the registration.
 */
#include "action/units/cameras/CameraInBase.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Qorv {

std::string CameraInBase::Name() const { return Owner() ? Owner()->Name() : std::string(); }

Engine::Camera* CameraInBase::Camera() const {
    if (!cameraFetched && Owner()) {
        // Set before the search, so a failed search is not repeated and a camera added later is
        // not found.
        cameraFetched = true;
        camera.Reset(Owner()->GetComponentInChildren<Engine::Camera>(true));
    }
    return camera.Get();
}

void CameraInBase::Activate(bool on) {
    if (Engine::Camera* view = Camera()) view->SetEnabled(on);
}

void CameraInBase::OnCreated() {
    if (mainCamera) RegisterMain();
}

void CameraInBase::OnStarted() {
    for (Qorv::StaticType sender : senders) ExtensionsBase::AddSubscriber(sender, this);
    if (mainCamera) RegisterInSwitcher();
    // Gives the base page a speed to bring back even if no shop or equipment page came first.
    rotationSpeedSave = rotationSpeed;
}

void CameraInBase::OnDestroyed() {
    for (Qorv::StaticType sender : senders) ExtensionsBase::RemoveSubscriber(sender, this);
    if (!mainCamera) return;
    UnRegisterInSwitcher();
    UnregisterInstance();
}

void CameraInBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage) return;
    const Qorv::Page page = ExtensionMethods::Get<Qorv::Page>(parameters, 0);
    // A page missing from the list hides the object, so an empty list hides it on any page
    // message.
    if (Owner())
        Owner()->SetActive(std::find(enablePages.begin(), enablePages.end(), page) != enablePages.end());
    if (page == Qorv::Page::Base) {
        rotationSpeed = rotationSpeedSave;
    } else if (page == Qorv::Page::Equipment || page == Qorv::Page::Shop) {
        // A stopped turn is not saved, so Equipment right after Shop keeps the real speed.
        if (rotationSpeed != 0.0f) rotationSpeedSave = rotationSpeed;
        rotationSpeed = 0.0f;
    }
}

void CameraInBase::OnFrame() {
    Engine::World* world = GetWorld();
    if (!chase && world) {
        const Engine::Input::InputSystem& input = Engine::Input::InputSystem::Of(*world);
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        const bool dragging = input.Device().MouseButtonHeld(Engine::Input::MouseButton::Left);
        const float drag = dragging ? input.GetAxis("Mouse_X") * 100.0f : 0.0f;
        // The sum is in degrees a second: an axis of 0.5 while dragging gives 50 + 3 = 53, or 1.06
        // degrees in a frame of 0.02 s. Multiplying on the right turns about the object's own up
        // axis.
        Owner()->SetLocalRotation(Owner()->LocalRotation() *
                                  glm::angleAxis(glm::radians((drag + rotationSpeed) * dt), glm::vec3(0.0f, 1.0f, 0.0f)));
        zoom.current += input.GetAxis("Mouse_Scroll") * dt * zoomSpeed;
        // std::clamp needs its upper bound not below the lower; with min 40 and max 30 the view
        // stays at 40.
        zoom.current = std::clamp(zoom.current, zoom.min, std::max(zoom.min, zoom.max));
    }
    // Runs during a chase too, so a field of view set elsewhere is overwritten by zoom.current
    // each frame.
    if (Engine::Camera* view = Camera()) view->SetFieldOfView(zoom.current);
}

} // namespace Qorv
