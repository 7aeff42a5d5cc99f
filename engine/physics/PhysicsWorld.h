#pragma once

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class World;
class Collider;
class Rigidbody;
class CharacterController;

/// The physics of one world: its colliders and rigid bodies in a Bullet world, stepped at a fixed
/// rate inside the frame (in the input phase, before OnFrame: scaled time is gathered and as many
/// fixed steps run as it holds, at most MaxStepsPerFrame; the rest of a long frame is dropped).
/// A step runs the IPhysicsStep components, takes over the poses code gave objects, simulates,
/// writes the bodies' poses back to their objects, then delivers touch and hit calls. Made the
/// first time it is asked for and kept as long as its world; its Bullet objects go with it.
class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics of a world (made on first use).
    static PhysicsWorld& Of(World& world);
    /// The physics of the current world, or nullptr without one.
    static PhysicsWorld* Current();

    /// Seconds of one fixed step (0.02 at first). A value that is not finite or not above 0 is
    /// refused with an error line.
    float FixedDeltaTime() const { return fixedDeltaTime; }
    bool SetFixedDeltaTime(float seconds);
    /// Most fixed steps one frame runs (8 at first, at least 1).
    int MaxStepsPerFrame() const { return maxStepsPerFrame; }
    void SetMaxStepsPerFrame(int steps);
    /// Acceleration of bodies that use gravity and of character movers (0, -9.81, 0 at first).
    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 value);

    /// Fixed steps run so far.
    long StepCount() const { return stepCount; }
    /// Share of a fixed step gathered toward the next one (0..1): the blend for interpolation.
    float InterpolationFactor() const;
    /// The step length while a physics step runs, otherwise the frame's scaled delta.
    float CurrentDeltaTime() const;
    /// True while a fixed step runs (its IPhysicsStep calls, simulation and contact calls).
    bool InStep() const { return inStep; }

    /// Runs one step of the given seconds now, outside the frame's rate (tests, tools). Refused
    /// (logged) from inside a step or for a length that is not finite or not above 0.
    void Simulate(float seconds);
    /// Takes over now the poses code gave objects and the colliders' changed shapes. Queries do
    /// this themselves once a frame (and after colliders came or went); call it after moving or
    /// reshaping colliders and before a query of the same frame.
    void SyncTransforms();
    /// SyncTransforms unless it ran this frame and no collider or body came or went since (what
    /// queries and character moves do).
    void SyncIfStale();

    // ---- queries (see Physics for the rules) ----
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    /// The colliders OverlapSphere would give, the first results.size() of them, written into the
    /// buffer without allocating; the number written.
    int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask,
                      QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, int layerMask,
                                      QueryTriggerInteraction triggers);

    /// Colliders and rigid bodies in the world now.
    size_t ColliderCount() const;
    size_t BodyCount() const;

    struct Impl;
    /// The Bullet side (engine/physics/ sources only).
    Impl& Internals() { return *impl; }

private:
    explicit PhysicsWorld(World& world);
    void FrameStep();
    void RunStep(float seconds);

    World& world;
    std::unique_ptr<Impl> impl;
    float fixedDeltaTime = 0.02f;
    int maxStepsPerFrame = 8;
    double accumulated = 0.0;
    long stepCount = 0;
    bool inStep = false;
    float currentStep = 0.0f;
    long lastSyncFrame = -1;
};

} // namespace Engine
