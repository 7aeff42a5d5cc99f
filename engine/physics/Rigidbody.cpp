/*
 * Carries a component's calls over to a Bullet body in the physics world. Enabling registers the
 * component there; disabling or destroying it takes it out through the pointer kept in state, so a
 * null state means there is no body to talk to. Velocity setters and force calls fetch the body
 * through Body(), filter it through Pushable and then wake it. The Move calls only change the
 * object's pose, which the world takes over later. The interpolated getters work from the step
 * poses stored in state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsInternal.h"

#include <cmath>

namespace Engine {

using namespace PhysicsInternal;

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The body to push, or nullptr (with an error line for a non-finite value).
btRigidBody* Pushable(const Rigidbody& rigidbody, BodyState* state, glm::vec3 value, const char* what) {
    // The value is tested before the body, so a non-finite one is logged even for a kinematic or
    // missing body; those two cases alone return nullptr silently.
    if (!Finite(value)) {
        Log::Error(std::string("Rigidbody.") + what + ": the value is not finite; ignored", &rigidbody);
        return nullptr;
    }
    if (!state || !state->body || rigidbody.IsKinematic()) return nullptr;
    return state->body.get();
}

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Removal goes through the impl held in state rather than GetWorld(), so it does not depend on
    // the object still being in a world.
    if (state) state->impl->RemoveBody(*this);
}

void Rigidbody::OnEnabled() {
    if (World* world = GetWorld()) PhysicsWorld::Of(*world).Internals().AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (state) state->impl->RemoveBody(*this);
}

void Rigidbody::OnDestroyed() {
    if (state) state->impl->RemoveBody(*this);
}

// Const getters come through here too, and EnsureBody may have to build the body first, hence the
// const_cast. Callers check both the result and its body for null.
BodyState* Rigidbody::Body() const {
    if (!state) return nullptr;
    return state->impl->EnsureBody(const_cast<Rigidbody&>(*this));
}

glm::vec3 Rigidbody::Velocity() const {
    BodyState* b = Body();
    return b && b->body ? Glm(b->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 value) {
    if (btRigidBody* body = Pushable(*this, Body(), value, "SetVelocity")) {
        // The linear factor scales each axis, so an axis whose factor is 0 gets no velocity from
        // this call.
        body->setLinearVelocity(Bt(value) * body->getLinearFactor());
        body->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    BodyState* b = Body();
    return b && b->body ? Glm(b->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 value) {
    if (btRigidBody* body = Pushable(*this, Body(), value, "SetAngularVelocity")) {
        body->setAngularVelocity(Bt(value) * body->getAngularFactor());
        body->activate(true);
    }
}

// NaN as the position is the signal for a push at the body's origin, which produces no turn.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) { AddForceAtPosition(force, glm::vec3(NAN), mode); }

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    const bool atOrigin = std::isnan(position.x);
    if (!atOrigin && !Finite(position)) {
        Log::Error("Rigidbody.AddForceAtPosition: the position is not finite; ignored", this);
        return;
    }
    btRigidBody* body = Pushable(*this, Body(), force, "AddForce");
    if (!body) return;
    // Bullet stores the inverse mass, and 0 there means immovable; m then becomes 0 instead of
    // infinity.
    const float m = body->getInvMass() > 0.0f ? 1.0f / body->getInvMass() : 0.0f;
    btVector3 f = Bt(force);
    // Scaling by mass cancels Bullet's later division: a VelocityChange of 3 on a mass of 2
    // becomes an impulse of 6, and 6 / 2 gives 3 again.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= m;
    const btVector3 rel = atOrigin ? btVector3(0, 0, 0) : Bt(position) - body->getWorldTransform().getOrigin();
    // A force is gathered and takes effect over the next step, while an impulse changes the
    // velocity at once.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body->applyForce(f, rel);
    else body->applyImpulse(f, rel);
    body->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    btRigidBody* body = Pushable(*this, Body(), torque, "AddTorque");
    if (!body) return;
    btVector3 t = Bt(torque);
    // Acceleration-like modes scale by the inertia, so that the turn does not depend on it.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        t = body->getInvInertiaTensorWorld().inverse() * t;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body->applyTorque(t);
    else body->applyTorqueImpulse(t);
    body->activate(true);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody.MovePosition: the position is not finite; ignored", this);
        return;
    }
    Owner()->SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    // A quaternion shorter than about 1e-6 has no usable direction, and normalizing it would
    // divide by nearly zero.
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w) || glm::dot(rotation, rotation) < 1e-12f) {
        Log::Error("Rigidbody.MoveRotation: the rotation is not a finite turn; ignored", this);
        return;
    }
    Owner()->SetRotation(glm::normalize(rotation));
}

bool Rigidbody::IsSleeping() const {
    BodyState* b = Body();
    return b && b->body && b->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (BodyState* b = Body(); b && b->body) b->body->activate(true);
}

void Rigidbody::Sleep() {
    // The velocities are cleared before the state changes, so the body does not resume its old
    // motion when something wakes it.
    if (BodyState* b = Body(); b && b->body && !isKinematic) {
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    }
}

glm::vec3 Rigidbody::InterpolatedPosition() const {
    if (!state || interpolation == RigidbodyInterpolation::None) return Owner()->Position();
    const PhysicsWorld& world = state->impl->owner;
    // With previous x = 1, current x = 2 and t = 0.25, Interpolate gives 1.25. Extrapolate with a
    // velocity of 4 and a step of 0.02 gives 2 + 4 * 0.005 = 2.02.
    const float t = world.InterpolationFactor();
    if (interpolation == RigidbodyInterpolation::Interpolate)
        return glm::mix(state->previousPosition, state->currentPosition, t);
    return state->currentPosition + Velocity() * (t * world.FixedDeltaTime());
}

glm::quat Rigidbody::InterpolatedRotation() const {
    if (!state || interpolation == RigidbodyInterpolation::None) return Owner()->Rotation();
    const float t = state->impl->owner.InterpolationFactor();
    if (interpolation == RigidbodyInterpolation::Interpolate)
        return glm::slerp(state->previousRotation, state->currentRotation, t);
    // Extrapolate carries only the position ahead; the rotation stays that of the last step.
    return state->currentRotation;
}

void Rigidbody::DeclareFields(FieldVisitor& v) {
    QORV_FIELD(v, mass);
    QORV_FIELD(v, drag);
    QORV_FIELD(v, angularDrag);
    QORV_FIELD(v, useGravity);
    QORV_FIELD(v, isKinematic);
    QORV_FIELD(v, constraints);
    QORV_FIELD(v, interpolation);
    QORV_FIELD(v, collisionDetectionMode);
}

} // namespace Engine
