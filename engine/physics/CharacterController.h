#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Which sides a CharacterController::Move touched something on (bits).
namespace CollisionFlags {
inline constexpr int None = 0;
inline constexpr int Sides = 1;
inline constexpr int Above = 2;
inline constexpr int Below = 4;
} // namespace CollisionFlags

/// A kinematic upright capsule that walks: Move sweeps it through the world, sliding along what it
/// meets, climbing ledges up to the step offset and slopes up to the slope limit, and stopping at
/// steeper ones. It is itself a collider (dynamic bodies bump into it, rays meet it) but no rigid
/// body moves it; its object's rotation does not turn the capsule. Triggers and layers the collision
/// matrix separates from its own are passed through.
class CharacterController : public Collider {
public:
    /// Moves by a displacement (world units) at once; returns the CollisionFlags touched. A
    /// non-finite displacement moves nothing (an error line). Outside a physics world it moves
    /// freely.
    int Move(glm::vec3 motion);
    /// Walks at a speed (units per second; its y is ignored) for the current delta time (the step
    /// length inside a physics step), falling with gravity while not grounded. True when grounded.
    bool SimpleMove(glm::vec3 speed);

    /// The last Move ended on ground no steeper than the slope limit.
    bool IsGrounded() const { return grounded; }
    /// Flags of the last Move.
    int LastCollisionFlags() const { return lastFlags; }
    /// The displacement of the last Move divided by the delta time it ran in.
    glm::vec3 Velocity() const { return velocity; }

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    /// Full height, caps included (held to at least twice the radius).
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    /// Highest ledge walked onto without jumping.
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value) { stepOffset = value; }
    /// Steepest walkable ground, in degrees from horizontal.
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float value) { slopeLimit = value; }

    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    bool grounded = false;
    int lastFlags = CollisionFlags::None;
    glm::vec3 velocity{0.0f};
    // SimpleMove's fall speed.
    float fallSpeed = 0.0f;
};

} // namespace Engine
