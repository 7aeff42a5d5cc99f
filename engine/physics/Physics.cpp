/*
 * Forwards physics queries and settings to the current PhysicsWorld, which is looked up anew on
 * each call, so no world is held between calls. With no world, queries answer false, zero or an
 * empty vector, and the gravity and sync setters do nothing. The trigger default is the exception:
 * it lives here, outside any world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <glm/glm.hpp>

namespace Engine {

namespace {

// Whether queries with UseGlobal meet triggers.
bool queriesHitTriggers = true;

// Null when there is no current world, so callers test the result before using it.
PhysicsWorld* Here() { return PhysicsWorld::Current(); }
} // namespace

// Passes a null hit to the world's raycast, since only the yes or no is wanted.
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

// The segment becomes a ray whose maximum distance is its own length. From (0,0,0) to (0,3,4) the
// length is 5, so the ray stops at the end point. The difference goes on unscaled, which relies on
// the raycast normalising directions.
bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
    const glm::vec3 d = end - start;
    const float length = glm::length(d);
    // A segment of no length has no direction to cast along. The negated test also turns away a
    // NaN length, which a plain "length <= 0" would let through.
    if (!(length > 0.0f)) return false;
    return Raycast(start, d, hit, length, layerMask, triggers);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

// Without a world it returns 0 and leaves the buffer as it was, so read only as many entries as
// the returned count.
int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w ? w->OverlapSphere(center, radius, results, layerMask, triggers) : 0;
}

// Gathers the whole list of overlaps and only asks whether it is empty, so it shares
// OverlapSphere's layer and trigger rules.
bool Physics::CheckSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Here();
    return w ? w->OverlapBox(center, halfExtents, orientation, layerMask, triggers) : std::vector<Collider*>{};
}

// This flag needs no world and keeps its value when the current world changes.
bool Physics::QueriesHitTriggers() { return queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

// The fallback equals the gravity a new world starts with, so callers read the same default before
// and after one is made.
glm::vec3 Physics::Gravity() {
    PhysicsWorld* w = Here();
    return w ? w->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

// Without a world the value is dropped, not kept for a later one.
void Physics::SetGravity(glm::vec3 value) {
    if (PhysicsWorld* w = Here()) w->SetGravity(value);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = Here()) w->SyncTransforms();
}

} // namespace Engine
