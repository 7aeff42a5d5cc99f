#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

class Collider;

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
