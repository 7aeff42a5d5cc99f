/*
 * Follows a unit and turns towards where the player looks. Messages only store state (`target`,
 * `axis`); OnFrame applies it to the rig and the joints, and OnPhysicsStep casts and broadcasts
 * the aim.
 */
#include "action/units/cameras/ThirdPersonCamera.h"

#include "action/units/Axis.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"

namespace Qorv {

void ThirdPersonCamera::Activate(bool on) {
    // Switches the camera's object rather than the component, so whatever else sits on that object
    // goes on and off with it.
    if (Engine::Camera* view = camera.Get()) view->Owner()->SetActive(on);
}

void ThirdPersonCamera::OnCreated() { RegisterMain(); }

void ThirdPersonCamera::OnStarted() {
    RegisterInSwitcher();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UnitsContainer, this);
}

void ThirdPersonCamera::OnDestroyed() {
    UnregisterInstance();
    UnRegisterInSwitcher();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UnitsContainer, this);
}

void ThirdPersonCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::ZindleChase) {
        Engine::SceneObject* unit = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0);
        // A null unit keeps the present target.
        if (!unit) return;
        Engine::SceneObject* point = ExtensionMethods::FindRecursively(unit, "CameraPoint");
        target.Reset(point ? point : unit);
    } else if (message == Qorv::Message::Axis) {
        const Qorv::Axis which = ExtensionMethods::Get<Qorv::Axis>(parameters, 0);
        const float value = ExtensionMethods::Get<float>(parameters, 0);
        // The value stays in `axis` until the next message for the same axis, so a joint goes on
        // turning until a zero arrives. Mouse_Y 2 gives -2 degrees of pitch each frame.
        if (which == Qorv::Axis::Mouse_Y) axis.x = -value;
        else if (which == Qorv::Axis::Mouse_X) axis.y = value;
    }
}

void ThirdPersonCamera::OnFrame() {
    Engine::SceneObject* rig = transform.Get();
    if (Engine::SceneObject* followed = target.Get(); rig && followed) rig->SetPosition(followed->Position());
    // Multiplying on the right turns the joint about its own axis, on top of the rotation it
    // already has.
    if (Engine::SceneObject* pitch = xJoint.Get())
        pitch->SetLocalRotation(pitch->LocalRotation() * glm::angleAxis(glm::radians(axis.x), glm::vec3(1.0f, 0.0f, 0.0f)));
    if (Engine::SceneObject* yaw = yJoint.Get())
        yaw->SetLocalRotation(yaw->LocalRotation() * glm::angleAxis(glm::radians(axis.y), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void ThirdPersonCamera::OnPhysicsStep(float) {
    // The aim is stored before the broadcast, so LastAim and PointFromCamera already agree with
    // the message when subscribers hear it.
    aim = AimingRay::Cast(cameraTransform.Get(), mask);
    pointFromCamera = aim.point;
    Event(Qorv::Message::Aiming, {pointFromCamera, aim.ray});
}

} // namespace Qorv
