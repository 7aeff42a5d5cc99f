#include "engine/physics/CharacterController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace PhysicsInternal;

namespace {

// Gap kept between the capsule and what it stands on or slides along.
constexpr float kSkin = 0.01f;
// Normals with this much up (or down) count as below (or above) the capsule.
constexpr float kFloorNormal = 0.1f;
constexpr int kSlides = 4;

struct MoveContext {
    PhysicsWorld::Impl& impl;
    const ColliderState* self;
    const btCapsuleShape& shape;
    int layer;
    float cosLimit;
    float halfHeight;
    int flags = CollisionFlags::None;
    bool onGround = false;
    glm::vec3 groundNormal{0.0f};
    glm::vec3 groundPoint{0.0f};
};

void Classify(MoveContext& m, glm::vec3 n, glm::vec3 point) {
    if (n.y >= kFloorNormal) {
        m.flags |= CollisionFlags::Below;
        if (!m.onGround || n.y > m.groundNormal.y) {
            m.groundNormal = n;
            m.groundPoint = point;
        }
        m.onGround = true;
    } else if (n.y <= -kFloorNormal) {
        m.flags |= CollisionFlags::Above;
    } else {
        m.flags |= CollisionFlags::Sides;
    }
}

// The round bottom of the capsule resting on the edge of a ledge meets it at a slant. Looked at
// straight down just past the contact (away from the capsule's axis), a ledge shows its flat top,
// a steep slope itself.
glm::vec3 GroundUnder(MoveContext& m, glm::vec3 centre, float highestTop) {
    glm::vec3 inward(m.groundPoint.x - centre.x, 0.0f, m.groundPoint.z - centre.z);
    if (glm::dot(inward, inward) > 1e-10f) inward = glm::normalize(inward) * 0.02f;
    const glm::vec3 from = m.groundPoint + inward + glm::vec3(0.0f, 0.1f, 0.0f);
    const glm::vec3 to = from - glm::vec3(0.0f, 0.3f, 0.0f);
    struct Down : btCollisionWorld::ClosestRayResultCallback {
        Down(const btVector3& a, const btVector3& b, const ColliderState* self, int layer)
            : ClosestRayResultCallback(a, b), self(self), layer(layer) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* link = static_cast<const Link*>(o->getUserPointer());
            if (!link) return false;
            if (link->collider)
                return link->collider != self && !link->collider->collider->IsTrigger() &&
                       LayersCollide(layer, link->collider->layer);
            return link->body && LayersCollide(layer, link->body->layer);
        }
        const ColliderState* self;
        int layer;
    } ray(Bt(from), Bt(to), m.self, m.layer);
    m.impl.dynamics.rayTest(Bt(from), Bt(to), ray);
    // Only a top no higher than the one given is stood on.
    if (!ray.hasHit() || ray.m_hitPointWorld.y() > highestTop) return m.groundNormal;
    return glm::normalize(Glm(ray.m_hitNormalWorld));
}

// Slides along a sideways motion: walkable slopes are climbed, steeper surfaces act as walls.
glm::vec3 SlideSideways(MoveContext& m, glm::vec3 pos, glm::vec3 motion) {
    for (int i = 0; i < kSlides; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        SweepHit hit;
        if (!m.impl.Sweep(m.shape, pos, pos + motion, m.self, m.layer, hit)) return pos + motion;
        const glm::vec3 dir = motion / length;
        const float travel = std::max(0.0f, hit.fraction * length - kSkin);
        pos += dir * travel;
        Classify(m, hit.normal, hit.point);
        glm::vec3 n = hit.normal;
        if (n.y < m.cosLimit) {
            n.y = 0.0f;
            if (glm::dot(n, n) < 1e-8f) break;
            n = glm::normalize(n);
        }
        glm::vec3 rest = motion - dir * travel;
        rest -= glm::dot(rest, n) * n;
        motion = rest;
    }
    return pos;
}

// Moves up or down; downward it stops on walkable ground (probing a little further so that ground
// just under the skin counts), on the edge of a ledge whose top is no higher than highestTop, and
// slides off steeper surfaces.
glm::vec3 SlideVertically(MoveContext& m, glm::vec3 pos, float amount, float highestTop) {
    glm::vec3 motion(0.0f, amount, 0.0f);
    for (int i = 0; i < kSlides; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-7f) break;
        const glm::vec3 dir = motion / length;
        const bool down = dir.y < 0.0f;
        const float probe = length + (down ? 2.0f * kSkin : 0.0f);
        SweepHit hit;
        if (!m.impl.Sweep(m.shape, pos, pos + dir * probe, m.self, m.layer, hit)) return pos + motion;
        const float reach = hit.fraction * probe - kSkin;
        const float travel = std::clamp(reach, 0.0f, length);
        pos += dir * travel;
        Classify(m, hit.normal, hit.point);
        if (down && hit.normal.y >= m.cosLimit) break;
        if (down && hit.normal.y >= kFloorNormal) {
            // Resting on a ledge's edge is standing on the ledge.
            m.groundPoint = hit.point;
            const glm::vec3 under = GroundUnder(m, pos, highestTop);
            if (under.y >= m.cosLimit) {
                m.groundNormal = under;
                break;
            }
        }
        if (!down && hit.normal.y <= -kFloorNormal) break;
        if (reach >= length) break; // only the probe met it: the whole motion was made
        glm::vec3 rest = motion - dir * travel;
        rest -= glm::dot(rest, hit.normal) * hit.normal;
        motion = rest;
    }
    return pos;
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = Center();
    s.radius = std::abs(radius);
    s.height = std::max(std::abs(height), 2.0f * std::abs(radius));
    s.direction = 1;
    return s;
}

int CharacterController::Move(glm::vec3 motion) {
    SceneObject* object = Owner();
    if (!object) return CollisionFlags::None;
    if (!Finite(motion)) {
        Log::Error("CharacterController.Move: the motion is not finite; it does not move", this);
        return CollisionFlags::None;
    }
    World* world = GetWorld();
    PhysicsWorld* physics = world ? &PhysicsWorld::Of(*world) : nullptr;
    const float dt = physics ? physics->CurrentDeltaTime() : 0.0f;
    const glm::vec3 start = object->Position();
    if (!state || !physics || IsDestroying()) {
        object->SetPosition(start + motion);
        velocity = dt > 0.0f ? motion / dt : glm::vec3(0.0f);
        grounded = false;
        lastFlags = CollisionFlags::None;
        return lastFlags;
    }
    PhysicsWorld::Impl& impl = physics->Internals();
    physics->SyncIfStale();
    const ColliderShape s = Shape();
    const float r = s.radius;
    btCapsuleShape shape(r, std::max(0.0f, s.height - 2.0f * r));
    const float limit = std::clamp(slopeLimit, 0.0f, 90.0f);
    MoveContext m{impl, state.get(), shape, object->Layer(), std::cos(glm::radians(limit)), s.height * 0.5f};

    const glm::vec3 origin = start + Center();
    const float originFoot = origin.y - m.halfHeight;
    const glm::vec3 sideways(motion.x, 0.0f, motion.z);
    const bool walking = glm::dot(sideways, sideways) > 1e-12f;
    const float step = walking && stepOffset > 0.0f && (grounded || motion.y <= 0.0f) ? stepOffset : 0.0f;

    auto attempt = [&](float stepUp) {
        m.flags = CollisionFlags::None;
        m.onGround = false;
        glm::vec3 pos = origin;
        float raised = 0.0f;
        if (stepUp > 0.0f) {
            const glm::vec3 up = SlideVertically(m, pos, stepUp, originFoot);
            raised = up.y - pos.y;
            pos = up;
            m.flags = CollisionFlags::None;
            m.onGround = false;
        }
        pos = SlideSideways(m, pos, sideways);
        // Stepping, the foot may rest on an edge up to the step's height; walking, only at its own.
        return SlideVertically(m, pos, motion.y - raised, originFoot + (stepUp > 0.0f ? stepUp : 0.0f) + 3.0f * kSkin);
    };
    glm::vec3 end = attempt(step);
    // A step up that ends on ground too steep to walk would climb the slope by steps: walk without it.
    if (step > 0.0f && end.y > origin.y + 1e-4f) {
        // Resting on the edge of a ledge no higher than the step offset keeps the step (the next
        // moves carry it onto the top); steep ground or none is walked without it.
        bool keep = m.onGround && m.groundNormal.y >= m.cosLimit;
        if (!keep && m.onGround) {
            keep = GroundUnder(m, end, originFoot + step + 3.0f * kSkin).y >= m.cosLimit;
        }
        if (!keep) end = attempt(0.0f);
    }

    grounded = m.onGround && m.groundNormal.y >= m.cosLimit;
    lastFlags = m.flags;
    object->SetPosition(end - Center());
    velocity = dt > 0.0f ? (end - origin) / dt : glm::vec3(0.0f);
    impl.SyncOwnPose(*state);
    return lastFlags;
}

bool CharacterController::SimpleMove(glm::vec3 speed) {
    World* world = GetWorld();
    if (!world) return false;
    if (!Finite(speed)) {
        Log::Error("CharacterController.SimpleMove: the speed is not finite; it does not move", this);
        return grounded;
    }
    PhysicsWorld& physics = PhysicsWorld::Of(*world);
    const float dt = physics.CurrentDeltaTime();
    if (grounded) fallSpeed = 0.0f;
    fallSpeed += physics.Gravity().y * dt;
    Move(glm::vec3(speed.x * dt, fallSpeed * dt, speed.z * dt));
    if (grounded) fallSpeed = 0.0f;
    return grounded;
}

void CharacterController::DeclareFields(FieldVisitor& v) {
    Collider::DeclareFields(v);
    QORV_FIELD(v, radius);
    QORV_FIELD(v, height);
    QORV_FIELD(v, stepOffset);
    QORV_FIELD(v, slopeLimit);
}

} // namespace Engine
