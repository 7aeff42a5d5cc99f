#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <span>
#include <vector>

namespace Engine {

class Collider;

/// The layers rays meet unless told otherwise: every layer but "Ignore Raycast" (2).
inline constexpr int DefaultRaycastLayers = ~(1 << 2);

/// The physics queries and settings of the current world (nothing is met without a world). A
/// direction is normalised; a zero or non-finite direction, origin or radius meets nothing (an error
/// line). Rays started inside a convex collider do not meet it; sphere casts do not report colliders
/// the sphere overlaps at its start (ask OverlapSphere). Colliders being destroyed are never met.
class Physics {
public:
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = INFINITY,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit along the ray into hit.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = INFINITY,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = INFINITY,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit on the segment from start to end.
    static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest collider a sphere meets when swept along the direction.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = INFINITY, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders that overlap or touch the sphere, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = -1,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere, into a buffer, without allocating: the number written (at most its size;
    /// colliders that entered the world later than those written are left out).
    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask = -1,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// True when a collider overlaps the sphere.
    static bool CheckSphere(glm::vec3 center, float radius, int layerMask = -1,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders that overlap the box (half extents, turned by orientation).
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             int layerMask = -1,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Whether queries with UseGlobal meet triggers (true at first).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    /// The collision matrix: whether colliders of two layers pass through each other (every pair
    /// collides at first). A project setting shared by every world; layers out of 0..31 are refused.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// The layers that a layer collides with.
    static LayerMask GetLayerCollisionMask(int layer);
    /// Gravity of the current world.
    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 value);
    /// SyncTransforms of the current world.
    static void SyncTransforms();
};

} // namespace Engine
