/*
 * Turns a press the canvas left untaken into calls on handlers in the 3D scene. Install gives the
 * event system a callback that runs Press on the current world; Press picks a camera through
 * CameraAt, casts a ray from it and has Tell gather the handlers before it calls one. Nothing is
 * kept between presses.
 */
#include "engine/cameras/ScenePointer.h"

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/IScenePointerDownHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace Engine {

namespace {

// Handlers on one object, the object alive and active, each behaviour enabled.
void Tell(SceneObject* object, std::vector<IScenePointerDownHandler*>& told) {
    if (!object || object->IsDestroying() || !object->ActiveInHierarchy()) return;
    for (Component* component : object->Components()) {
        auto* handler = dynamic_cast<IScenePointerDownHandler*>(component);
        if (!handler || component->IsDestroying()) continue;
        // A component that is no Behaviour has no enabled state, so it is told whenever its object
        // is active.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->Enabled()) continue;
        bool already = false;
        // When the rigid body sits on the collider's own object, the second Tell walks the same
        // components again; this search keeps each handler to one call.
        for (IScenePointerDownHandler* h : told) already = already || h == handler;
        if (already) continue;
        told.push_back(handler);
    }
}

} // namespace

namespace ScenePointer {

Camera* CameraAt(World& world, glm::vec2 screen) {
    Camera* best = nullptr;
    for (SceneObject* root : world.Roots())
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (!camera->Enabled() || camera->IsDestroying() || !camera->PixelRect().Contains(screen)) continue;
            // Of two cameras with equal depth, the one met later in the walk wins.
            if (!best || camera->Depth() >= best->Depth()) best = camera;
        }
    return best;
}

bool Press(World& world, glm::vec2 screen) {
    Camera* camera = CameraAt(world, screen);
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0.0f));
    RaycastHit hit;
    const int mask = camera->CullingMask() & DefaultRaycastLayers;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, camera->FarClipPlane(), mask)) return false;
    Collider* collider = hit.collider.Get();
    if (!collider) return false;
    // The handlers are gathered first: one may destroy the other's object.
    std::vector<IScenePointerDownHandler*> handlers;
    Tell(collider->Owner(), handlers);
    if (Rigidbody* body = collider->AttachedRigidbody()) Tell(body->Owner(), handlers);
    // The raw pointers cannot tell whether their component still exists, so a Ref is kept for each
    // at the same index and asked just before the call.
    std::vector<Ref<Component>> alive;
    for (IScenePointerDownHandler* handler : handlers) alive.emplace_back(dynamic_cast<Component*>(handler));
    for (size_t i = 0; i < handlers.size(); ++i)
        if (Component* component = alive[i].Get(); component && !component->IsDestroying()) handlers[i]->OnScenePointerDown();
    // True even when no handler was found: it reports the collider, not a reaction.
    return true;
}

void Install() {
    UI::EventSystem::SetUntakenPressHandler([](glm::vec2 screen) {
        if (World* world = World::Current()) Press(*world, screen);
    });
}

} // namespace ScenePointer

} // namespace Engine
