#pragma once

#include "action/units/cameras/AimingRay.h"
#include "action/units/cameras/SwitchableMainCamera.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/physics/PhysicsHandlers.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Qorv {

/// The shooter's follow rig: the main-camera service (registered when created, the entry removed
/// when destroyed only while it is its own) and a camera of the switch service. Each frame the rig
/// (`transform`) stands on its target and the two joints turn by the look axes (`xJoint` about its
/// right axis by -Mouse_Y degrees, `yJoint` about its up axis by Mouse_X degrees, per frame, not
/// scaled by time); each physics step it casts the aiming ray and broadcasts Message::Aiming
/// [point, ray]. Message::ZindleChase [transform] from the units container names the unit: its
/// descendant "CameraPoint" is followed, or the unit itself without one.
///
/// Designer fields: xJoint, yJoint, camera, transform, cameraTransform, mask, target.
class ThirdPersonCamera : public SwitchableMainCamera, public Engine::IPhysicsStep {
public:
    /// The pitch joint and the yaw joint.
    Engine::Ref<Engine::SceneObject> xJoint;
    Engine::Ref<Engine::SceneObject> yJoint;
    Engine::Ref<Engine::Camera> camera;
    /// The rig, moved to the target.
    Engine::Ref<Engine::SceneObject> transform;
    /// Where the aiming ray starts.
    Engine::Ref<Engine::SceneObject> cameraTransform;
    /// Layers the aiming ray meets.
    int32_t mask = 0;
    Engine::Ref<Engine::SceneObject> target;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, xJoint);
        QORV_FIELD(v, yJoint);
        QORV_FIELD(v, camera);
        QORV_FIELD(v, transform);
        QORV_FIELD(v, cameraTransform);
        QORV_FIELD(v, mask);
        QORV_FIELD(v, target);
    }

    /// "[ThirdPersonCamera] " + the object's name.
    std::string Description() const override { return Describe("ThirdPersonCamera"); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    ICameraEffecter* Effecter() const override { return effecter.Get(); }
    void SetEffecter(ICameraEffecter* value) { effecter.Reset(value); }
    Engine::Camera* Camera() const override { return camera.Get(); }
    Engine::SceneObject* Transform() const override { return transform.Get(); }
    glm::vec3 PointFromCamera() const override { return pointFromCamera; }
    void SetTarget(Engine::SceneObject* value) override { target.Reset(value); }

    /// The Description (the switcher's log lines name the camera by it).
    std::string Name() const override { return Description(); }
    /// Shows or hides the camera's whole object.
    void Activate(bool on) override;

    void OnPhysicsStep(float stepSeconds) override;

    /// The look axes as last heard: x the pitch step, y the yaw step, in degrees a frame.
    glm::vec2 LookAxis() const { return axis; }
    const AimingRay& LastAim() const { return aim; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    glm::vec2 axis{0.0f};
    AimingRay aim;
    Engine::Ref<ICameraEffecter> effecter;
    glm::vec3 pointFromCamera{0.0f};
};

} // namespace Qorv
