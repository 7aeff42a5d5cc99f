#pragma once

#include "action/units/contracts/ICameraEffecter.h"
#include "core/contracts/IMainCamera.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/Ray.h"

#include <string>

namespace Qorv {

class TopDownCamera;

/// Base of the follow and look cameras: the main-camera service (StaticType::MainCamera). It
/// registers when its object is created (the latest camera wins; its object does not survive scene
/// loads, so every battle's camera goes with its scene) and, when destroyed, removes the entry only
/// while it is still its own, so a newer camera keeps its place. When it starts it subscribes to
/// the input and the game manager services; without a rig (`transform`) it logs "SET transform!!!"
/// and does neither.
///
/// Designer fields: transform (the rig it moves and turns), mainCamera (the camera component).
class CameraBehaviour : public SceneBehaviourBase, public StaticService, public IMainCamera {
public:
    /// The rig transform the camera moves and turns.
    Engine::Ref<Engine::SceneObject> transform;
    /// The camera component.
    Engine::Ref<Engine::Camera> mainCamera;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, transform);
        QORV_FIELD(v, mainCamera);
    }

    /// "[CameraBehavior] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    bool IsEmpty() const override { return false; }

    /// The zoom effecter of the camera, or nullptr.
    ICameraEffecter* Effecter() const { return effecter.Get(); }
    /// Sets the zoom effecter (nullptr: none, so the camera counts as not zoomed).
    void SetEffecter(ICameraEffecter* value) { effecter.Reset(value); }
    Engine::Camera* Camera() const override { return mainCamera.Get(); }
    Engine::SceneObject* Transform() const override { return transform.Get(); }
    /// The point GetRay meets within 100 units against every layer; zero when it meets nothing.
    glm::vec3 PointFromCamera() const override;
    /// Does nothing in the base.
    void SetTarget(Engine::SceneObject* target) override;
    /// Does nothing in the base.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The ray from the camera through the screen centre (halves in whole pixels); without a camera
    /// component an error line and a ray from the origin along +Z.
    virtual Engine::Ray GetRay() const;
    Engine::Ray RayFromCamera() const { return GetRay(); }

    /// transform = the object's own, mainCamera = the first camera among the object and its
    /// children.
    void InitComponents();

    /// A level object named "Camera Root", made on first use with the yaw and roll of the last
    /// started top-down camera's rig (pitch zeroed); the same object afterwards, until it is
    /// destroyed.
    static Engine::SceneObject* Root();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// True after a start that found its rig.
    bool Ready() const { return transform.Get() != nullptr; }

    /// The last started top-down camera (read by Root).
    static Engine::Ref<TopDownCamera> instance;

private:
    static Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<ICameraEffecter> effecter;
};

} // namespace Qorv
