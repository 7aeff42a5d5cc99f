/*
 * Compares the layer of an entering collider with the named one and, on a match, hands the live
 * entries of three lists to the world for delayed destruction.
 */
#include "action/weapons/destruction/PhysicsLayerDestroyer.h"

#include "action/units/ActionLayers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

void PhysicsLayerDestroyer::OnTouchEnter(Engine::Collider& other) {
    if (layer.empty() || destroyed) return;
    if (other.Owner()->Layer() != NameToLayer(layer)) return;
    // Set before the lists are walked and not cleared here, so later touches schedule nothing
    // more.
    destroyed = true;
    Engine::World* world = GetWorld();
    for (const auto& object : sceneObjects)
        if (object) world->Destroy(object.Get(), time);
    for (const auto& body : rigidbodies)
        if (body) world->Destroy(body.Get(), time);
    for (const auto& collider : colliders)
        if (collider) world->Destroy(collider.Get(), time);
}

} // namespace Qorv
