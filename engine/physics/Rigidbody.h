#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Engine {

class PhysicsWorld;
namespace PhysicsInternal {
struct BodyState;
}

/// How AddForce and AddTorque act: a force (mass-dependent, over the step), an acceleration (not
/// mass-dependent, over the step), an impulse (mass-dependent, at once) or a velocity change.
QORV_ENUM(ForceMode, int, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5)
/// Whether drawing reads the body's pose between physics steps (see Rigidbody::InterpolatedPosition).
QORV_ENUM(RigidbodyInterpolation, int, None = 0, Interpolate = 1, Extrapolate = 2)
/// Discrete collision checks once a step; the continuous kinds sweep fast bodies so that they do not
/// pass through thin colliders.
QORV_ENUM(CollisionDetectionMode, int, Discrete = 0, Continuous = 1, ContinuousDynamic = 2,
          ContinuousSpeculative = 3)

/// Axes a rigid body may not move along or turn about (bits; combine with |).
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
} // namespace RigidbodyConstraints

/// A body moved by the physics world: its colliders are those of its object and of descendants
/// without a rigid body of their own (triggers stay apart: they follow the object). A dynamic body
/// falls and is pushed; a kinematic one moves only where code puts it and pushes dynamic ones.
/// After every step the body's pose is written to its object; a pose that code gave the object
/// between steps is taken over (a teleport). The body's origin is its object's origin.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Mass in kilograms (values below 1e-7 count as 1e-7).
    float Mass() const { return mass; }
    void SetMass(float value) { mass = value; }
    /// Linear drag: the share of velocity lost per second is about 1 - e^-drag.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    /// Angular drag, as drag for turning.
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value) { isKinematic = value; }
    /// RigidbodyConstraints bits.
    int Constraints() const { return constraints; }
    void SetConstraints(int value) { constraints = value; }
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode value) { collisionDetectionMode = value; }

    /// Linear velocity (world, units per second); zero while the body is not in a world.
    glm::vec3 Velocity() const;
    /// Sets the linear velocity (wakes the body). Ignored for a kinematic body or a non-finite value.
    void SetVelocity(glm::vec3 value);
    /// Angular velocity (world, radians per second).
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 value);
    /// Pushes the body at its origin (wakes it). Non-finite values and kinematic bodies are ignored.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes the body at a world point (force and turn).
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    /// Turns the body (world axis times strength).
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// Puts the body (and its object) at a pose at once; a kinematic body sweeps there during the
    /// next step and pushes what is in the way.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    /// True while the physics world lets the resting body sleep.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// The pose to draw at between physics steps: with Interpolate, between the last two steps;
    /// with Extrapolate, ahead of the last step by the velocity; otherwise the object's pose.
    glm::vec3 InterpolatedPosition() const;
    glm::quat InterpolatedRotation() const;

    void DeclareFields(FieldVisitor& v);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsInternal::BodyState;
    // The physics world's body, built on demand (nullptr while the body is not in a world).
    PhysicsInternal::BodyState* Body() const;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    std::unique_ptr<PhysicsInternal::BodyState> state;
};

} // namespace Engine
