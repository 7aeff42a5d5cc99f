#pragma once

#include "action/units/cameras/SwitchableMainCamera.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"

#include <string>
#include <vector>

namespace Qorv {

/// The menu camera of the base screens: its object is shown only on `enablePages`; it turns
/// slowly about its up axis (`rotationSpeed` degrees a second, plus the pointer's Mouse_X x 100
/// while the primary button is held) and zooms its field of view by the scroll wheel within
/// `zoom`, unless `chase` is set. A shop or equipment page stops the idle turn and keeps its speed;
/// the base page brings it back. With `mainCamera` it is the main-camera service and a camera of
/// the switch service; its registration goes when it is destroyed, only while it is its own.
///
/// Designer fields: enablePages, senders (services it subscribes to), rotationSpeed, zoomSpeed,
/// zoom, mainCamera, chase.
class CameraInBase : public SwitchableMainCamera {
public:
    std::vector<Qorv::Page> enablePages;
    std::vector<Qorv::StaticType> senders;
    /// Idle turn in degrees per second.
    float rotationSpeed = 3.0f;
    /// Field-of-view change per unit of scroll per second.
    float zoomSpeed = 3.0f;
    /// The field of view: min, current, max.
    Clamper zoom{40.0f, 60.0f, 80.0f};
    /// Registers as the main camera and with the switch service.
    bool mainCamera = true;
    /// The idle turn speed brought back on the base page.
    float rotationSpeedSave = 6.0f;
    /// While set the camera neither turns nor zooms.
    bool chase = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, enablePages);
        QORV_FIELD(v, senders);
        QORV_FIELD(v, rotationSpeed);
        QORV_FIELD(v, zoomSpeed);
        QORV_FIELD(v, zoom);
        QORV_FIELD(v, mainCamera);
        QORV_FIELD(v, rotationSpeedSave);
        QORV_FIELD(v, chase);
    }

    /// "[CameraInBase] " + the object's name.
    std::string Description() const override { return Describe("CameraInBase"); }
    /// SetPage only.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    ICameraEffecter* Effecter() const override { return effecter.Get(); }
    void SetEffecter(ICameraEffecter* value) { effecter.Reset(value); }
    /// The first camera among the object and its children, looked for once.
    Engine::Camera* Camera() const override;
    Engine::SceneObject* Transform() const override { return Owner(); }
    /// Always zero: the menu camera aims at nothing.
    glm::vec3 PointFromCamera() const override { return glm::vec3(0.0f); }
    void SetTarget(Engine::SceneObject*) override {}

    std::string Name() const override;
    /// Enables or disables its camera.
    void Activate(bool on) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    mutable Engine::Ref<Engine::Camera> camera;
    mutable bool cameraFetched = false;
    Engine::Ref<ICameraEffecter> effecter;
};

} // namespace Qorv
