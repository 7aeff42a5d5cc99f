#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

/// One point of a contact between two colliders.
struct ContactPoint {
    /// The point in world space (midway between the two surfaces).
    glm::vec3 point{0.0f};
    /// Surface normal at the point, pointing away from the other collider toward the receiver.
    glm::vec3 normal{0.0f};
    /// Distance between the surfaces (negative while they overlap).
    float separation = 0.0f;
};

/// A contact of two solid colliders, as the receiver sees it: the other side and the points.
struct Collision {
    /// The other collider (alive for the duration of the call).
    Collider* collider = nullptr;
    /// The other collider's rigid body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The receiver's velocity minus the other's at the time of the contact.
    glm::vec3 relativeVelocity{0.0f};
    /// Sum of the impulses the solver applied at the points in the last step, along the normals.
    glm::vec3 impulse{0.0f};
    /// The contact points (at least one for enter and stay; none for exit).
    std::vector<ContactPoint> contacts;
};

/// A component that runs once for every fixed physics step, before the step is simulated, while it
/// is a behaviour that is active and enabled. Steps come in the input phase of the frame, before
/// OnFrame; a frame runs as many steps as the fixed rate asks (possibly none).
class IPhysicsStep {
public:
    /// Lists this component for the physics step (in order of construction).
    IPhysicsStep();
    virtual ~IPhysicsStep();
    IPhysicsStep(const IPhysicsStep&) = delete;
    IPhysicsStep& operator=(const IPhysicsStep&) = delete;

    /// One fixed step of stepSeconds (the world's fixed step length).
    virtual void OnPhysicsStep(float stepSeconds) = 0;
};

/// A component told of triggers its object's colliders touch: the trigger's object and the
/// object of the collider in it both hear it (and each one's rigid body object, when it is another).
/// Calls come after the physics step, in a stable order (by the order colliders entered the world).
/// No call goes to or names an object being destroyed; a collider that is disabled, deactivated or
/// destroyed while touching leaves without an exit call, as in the engines this follows.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    /// The first step in which the colliders touch.
    virtual void OnTouchEnter(Collider& /*other*/) {}
    /// Every later step in which they still touch.
    virtual void OnTouchStay(Collider& /*other*/) {}
    /// The first step in which they no longer touch.
    virtual void OnTouchExit(Collider& /*other*/) {}
};

/// A component told of contacts of its object's solid colliders with other solid colliders (at
/// least one side a moving rigid body). Same delivery rules as ITouchHandler.
class IHitHandler {
public:
    virtual ~IHitHandler() = default;
    /// The first step of a contact.
    virtual void OnHitEnter(const Collision& /*collision*/) {}
    /// Every later step of the contact.
    virtual void OnHitStay(const Collision& /*collision*/) {}
    /// The first step without the contact (no contact points).
    virtual void OnHitExit(const Collision& /*collision*/) {}
};

} // namespace Engine
