/*
 * Shared base of the cameras that act as the main-camera service. Creation registers the camera,
 * start subscribes it to input and the game manager, and destruction undoes both. The rig must be
 * set before start, by its field or by InitComponents, or the subscriptions are not made. Rays go
 * through the screen centre, and Root hands out one shared scene object that is made on demand.
 */
#include "action/units/cameras/CameraBehaviour.h"

#include "action/units/cameras/TopDownCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"
#include "ui/tweens/Angles.h"

namespace Qorv {

Engine::Ref<TopDownCamera> CameraBehaviour::instance;
Engine::Ref<Engine::SceneObject> CameraBehaviour::root;

std::string CameraBehaviour::Description() const { return "[CameraBehavior] " + Name(); }

void CameraBehaviour::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

glm::vec3 CameraBehaviour::PointFromCamera() const {
    const Engine::Ray ray = GetRay();
    Engine::RaycastHit hit;
    // The mask -1 has every bit set, so no layer is left out. A zero result can also be a real hit
    // at the origin, so callers cannot tell the two apart.
    if (Engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f, -1)) return hit.point;
    return glm::vec3(0.0f);
}

void CameraBehaviour::SetTarget(Engine::SceneObject*) {}

void CameraBehaviour::Reaction(Qorv::Message, const MessageParameters&) {}

Engine::Ray CameraBehaviour::GetRay() const {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        Engine::Log::Error(Description() + ": no camera to cast a ray from", this);
        return {};
    }
    // Integer division drops the half pixel: a height of 1081 gives 540.
    const glm::vec3 centre(static_cast<float>(Engine::UI::Screen::Width() / 2),
                           static_cast<float>(Engine::UI::Screen::Height() / 2), 0.0f);
    return camera->ScreenPointToRay(centre);
}

void CameraBehaviour::InitComponents() {
    if (!Owner()) return;
    transform.Reset(Owner());
    mainCamera.Reset(Owner()->GetComponentInChildren<Engine::Camera>(true));
}

Engine::SceneObject* CameraBehaviour::Root() {
    if (Engine::SceneObject* existing = root.Get()) return existing;
    Engine::World* world = Engine::World::Current();
    // Nothing is stored here, so a later call tries again once a world exists.
    if (!world) return nullptr;
    Engine::SceneObject* made = world->CreateObject("Camera Root");
    // The rotation is taken just once, when the object is made; a top-down camera that starts
    // later does not turn an existing root.
    if (TopDownCamera* top = instance.Get(); top && top->transform) {
        glm::vec3 angles = UI::Angles::FromRotation(top->transform->Rotation());
        angles.x = 0.0f;
        made->SetRotation(UI::Angles::ToRotation(angles));
    }
    root.Reset(made);
    return made;
}

void CameraBehaviour::OnCreated() {
    // Registered without surviving scene loads: a camera belongs to its level.
    SaveInstance();
}

void CameraBehaviour::OnStarted() {
    if (!transform) {
        Engine::Log::Error("SET transform!!!", this);
        return;
    }
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::GameManager, this);
}

void CameraBehaviour::OnDestroyed() {
    // Runs after a start without a rig too, when there are no subscriptions to remove.
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::GameManager, this);
}

} // namespace Qorv
