#pragma once

#include "action/units/Recoil.h"
#include "action/units/cameras/AimingRay.h"
#include "action/units/cameras/SwitchableMainCamera.h"
#include "action/weapons/aiming/AutoAimer.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsHandlers.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Qorv {

/// The shooter's eye camera: the main-camera service (registered when created; the entry goes when
/// it is destroyed, only while it is its own) and a camera of the switch service. Every physics
/// step it turns the view by the look axes (yaw on `rotationObject`, the body; pitch on its own
/// object, held to [-85, 85] degrees and raised by the recoil), glides its object to the current
/// eye marker (normal, crouch or death), pushes the hands back by the recoil and casts the aiming
/// ray: its end point is PointFromCamera, broadcast with the ray as Message::Aiming [point, ray].
/// Each step first lets the aim assist look for a target; while zoomed and locked, and while the
/// look axes rest, the assist turns the view and the body instead of the axes, and the pitch and
/// yaw are read back from them.
///
/// Messages: Button (Fire2 Down toggles the zoom through the UI service's Message::Zoom [bool] and
/// hides or shows the hands), Axis (dictionary form: Mouse_X and Mouse_Y), Destroy and Respawn
/// (death marker and hidden hands, then back), Recoil [power], Crouch [bool].
///
/// Designer fields: sencitivityNormal, sencitivityZoom, camera, rotationObject, normalPosition,
/// crouchPosition, deathPosition, cameraTransform, mask, handsCamera, autoAimer ({"mask": ...}).
class FirstPersonCamera : public SwitchableMainCamera, public Engine::IPhysicsStep {
public:
    /// Degrees per second per unit of axis (yaw, pitch) when not zoomed, and at the narrowest zoom.
    glm::vec2 sencitivityNormal{100.0f, 50.0f};
    glm::vec2 sencitivityZoom{10.0f, 5.0f};
    /// The view camera; Activate switches it.
    Engine::Ref<Engine::Camera> camera;
    /// The body, turned by the yaw.
    Engine::Ref<Engine::SceneObject> rotationObject;
    /// The recoil of the view, in degrees.
    Recoil recoil;
    /// Eye position markers.
    Engine::Ref<Engine::SceneObject> normalPosition;
    Engine::Ref<Engine::SceneObject> crouchPosition;
    Engine::Ref<Engine::SceneObject> deathPosition;
    /// Where the aiming ray starts.
    Engine::Ref<Engine::SceneObject> cameraTransform;
    /// Layers the aiming ray meets.
    int32_t mask = 0;
    /// The camera of the first-person hands; its object's second child is the hands root.
    Engine::Ref<Engine::Camera> handsCamera;
    /// The aim assist; given the body and this object when the camera starts.
    AutoAimer autoAimer;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, sencitivityNormal);
        QORV_FIELD(v, sencitivityZoom);
        QORV_FIELD(v, camera);
        QORV_FIELD(v, rotationObject);
        QORV_FIELD(v, normalPosition);
        QORV_FIELD(v, crouchPosition);
        QORV_FIELD(v, deathPosition);
        QORV_FIELD(v, cameraTransform);
        QORV_FIELD(v, mask);
        QORV_FIELD(v, handsCamera);
        QORV_FIELD(v, autoAimer);
    }

    /// "[FirstPersonCamera] " + the object's name.
    std::string Description() const override { return Describe("FirstPersonCamera"); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The object's ICameraEffecter component, looked for once; nullptr: never zoomed.
    ICameraEffecter* Effecter() const override;
    Engine::Camera* Camera() const override { return camera.Get(); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    glm::vec3 PointFromCamera() const override { return pointFromCamera; }
    /// Does nothing: the eye follows its own markers.
    void SetTarget(Engine::SceneObject* target) override;

    /// The object's name.
    std::string Name() const override;
    /// Enables or disables the view camera only.
    void Activate(bool on) override;

    /// The look speed now: between the zoomed and the normal one by the zoom's percent while
    /// zoomed, times the options' mouse sensitivity / 100 when there is an options service.
    glm::vec2 Sencitivity();

    void OnPhysicsStep(float stepSeconds) override;

    /// x: pitch, y: yaw, in degrees.
    glm::vec2 CurrentEulerAngles() const { return currentEulerAngles; }
    /// The eye marker the camera glides to.
    Engine::SceneObject* CurrentPosition() const { return currentPosition.Get(); }
    /// The last aiming ray and hit.
    const AimingRay& LastAim() const { return aim; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static Engine::Routine RecoilAfterDelay(FirstPersonCamera* self, float power);
    Engine::SceneObject* HandsRoot() const;
    void ShowHands(bool on);

    glm::vec2 axis{0.0f};
    glm::vec2 currentEulerAngles{0.0f};
    Engine::Ref<Engine::SceneObject> currentPosition;
    AimingRay aim;
    glm::vec3 handsPos{0.0f};
    mutable Engine::Ref<ICameraEffecter> cameraEffecter;
    mutable bool effecterFetched = false;
    glm::vec2 sencitivity{0.0f};
    glm::vec3 pointFromCamera{0.0f};
    Engine::RoutineHandle recoilRoutine;
    // Set by the first recoil: the handle stays set after its routine ends.
    bool recoilStarted = false;
};

} // namespace Qorv
