#pragma once

// The Bullet side of the physics world, shared by the sources of engine/physics/ only.

#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereSphereCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::PhysicsInternal {

struct BodyState;

inline btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

/// What a Bullet object stands for (its user pointer), with what the broadphase filter asks of
/// it as of the last sync: the filter runs for every pair of overlapping bounds in every step.
struct Link {
    struct ColliderState* collider = nullptr;
    BodyState* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool mover = false;
    bool dynamic = false;
};

/// A world pose with the object's lossy scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool operator==(const Pose&) const = default;
};

/// The parameters a shape was built from, to tell when it must be built again.
struct ShapeKey {
    int kind = -1;
    glm::vec3 size{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 0;
    glm::vec3 scale{0.0f};
    size_t meshVersion = 0;
    bool hull = false;
    bool operator==(const ShapeKey&) const = default;
};

/// The contact handlers of one object, found once and kept until its components change: contacts
/// come every step, and finding handlers among an object's components takes a cast per component.
struct ContactHandlers {
    /// The object they were found on (compared, never read) and its components' version then.
    const SceneObject* seen = nullptr;
    uint64_t version = 0;
    std::vector<std::pair<Component*, ITouchHandler*>> touch;
    std::vector<std::pair<Component*, IHitHandler*>> hit;
    /// The lists for this object, found again only when it is another object or its components changed.
    const ContactHandlers& For(SceneObject& of);
};

/// A collider in the world.
struct ColliderState {
    Collider* collider = nullptr;
    PhysicsWorld::Impl* impl = nullptr;
    Link link;
    // Order of entering the world: contact calls and overlap results follow it.
    uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    ShapeKey key;
    // Attached to a body's compound (solid colliders under a rigid body).
    BodyState* body = nullptr;
    // The rigid body a trigger follows, or the attached body's.
    Ref<Rigidbody> rigidbody;
    // What the attachment was last worked out from (bodiesVersion then; 0: work it out again).
    uint64_t structureSeen = 0;
    SceneObject* parentSeen = nullptr;
    bool triggerSeen = false;
    // The own Bullet object of a static collider, a trigger or a character mover.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    Pose pose;
    bool posed = false;
    int layer = 0;
    // The own object moves with a body or is a character mover.
    bool mover = false;
    bool controller = false;
    // Pose of the shape relative to the attached body's origin.
    btTransform childLocal = btTransform::getIdentity();
    // Handlers of its own object and of its rigid body's object.
    ContactHandlers ownHandlers, bodyHandlers;

    /// The state of a collider in the world, or nullptr.
    static const ColliderState* Of(const Collider* collider) { return collider ? collider->state.get() : nullptr; }
};

/// A rigid body in the world.
struct BodyState {
    Rigidbody* rigidbody = nullptr;
    PhysicsWorld::Impl* impl = nullptr;
    Link link;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;
    bool rebuild = true;
    bool inWorld = false;
    int layer = 0;
    // Settings given to Bullet.
    float mass = -1.0f;
    bool kinematic = false;
    bool gravity = true;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    int constraints = -1;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    glm::vec3 gravityApplied{0.0f};
    // The pose last written to (or taken from) the object.
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Where the Bullet body stands relative to the object: its one collider's place when the
    // body's shape is that collider's own shape (identity otherwise).
    btTransform shapeOffset = btTransform::getIdentity();
    // Whether the body could turn when it was built (an offset shape needs it not to).
    bool turns = true;
    // Poses of the last two steps, for interpolation.
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
    glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f}, currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A pair of colliders touching in a step (serials, lower first).
using PairKey = std::pair<uint64_t, uint64_t>;
struct PairRecord {
    PairKey key;
    Ref<Collider> a, b;
    // The colliders as gathered in the step (a and b are handles to them once events are made).
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    bool trigger = false;
    // Points as a sees them.
    std::vector<ContactPoint> points;
    glm::vec3 impulse{0.0f};
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
};

/// A contact call to make: a pair entering, staying or leaving.
enum class ContactPhase { Enter, Stay, Exit };
struct ContactEvent {
    ContactPhase phase;
    const PairRecord* rec;
};

/// Bullet's dispatcher with a way back to its world (for the near callback).
struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    PhysicsWorld::Impl* impl = nullptr;
};

/// Which broadphase pairs may touch: layers the collision matrix lets meet, a trigger with something
/// that moves, and solid colliders with at least one dynamic body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// The result of sweeping a shape: the nearest surface facing against the motion.
struct SweepHit {
    float fraction = 1.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    ColliderState* collider = nullptr;
};

/// Layers of the collision matrix that collide (bit per layer), shared by every world.
bool LayersCollide(int a, int b);
/// Bumped whenever the collision matrix changes.
uint64_t MatrixVersion();

/// The world pose and lossy scale of an object.
Pose PoseOf(const SceneObject& object);
/// The collider that a Bullet object (and, for a body, a compound child index) stands for.
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex);
/// The state of a collider being destroyed or out of the world counts as gone.
bool Usable(const Component* component);

} // namespace Engine::PhysicsInternal

namespace Engine {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    PhysicsInternal::Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PhysicsInternal::PairFilter filter;
    // Exact sphere-box and sphere-sphere contacts (Bullet's default runs GJK for them).
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btSphereSphereCollisionAlgorithm::CreateFunc sphereSphere;
    std::vector<PhysicsInternal::ColliderState*> colliders;
    std::vector<PhysicsInternal::BodyState*> bodies;
    // The last step's touching pairs, sorted by key, and this step's being gathered.
    std::vector<PhysicsInternal::PairRecord> pairs, gathered, sortedRecords;
    std::vector<std::pair<PhysicsInternal::PairKey, size_t>> gatheredOrder;
    std::vector<PhysicsInternal::ContactEvent> contactEvents;
    // Pairs with a trigger whose shapes were found overlapping in this step's narrowphase,
    // without a contact manifold: a trigger needs to know that it is touched, not where.
    struct TriggerTouch {
        PhysicsInternal::ColliderState* a;
        const btCollisionObject* objectA;
        PhysicsInternal::ColliderState* b;
        const btCollisionObject* objectB;
    };
    std::vector<TriggerTouch> triggerTouches;
    // What the nearest-hit ray walk gathers, kept from ray to ray.
    struct RayCandidate {
        float enter;
        const btCollisionObject* object;
    };
    std::vector<const btCollisionObject*> rayLeaves, rayTested;
    std::vector<RayCandidate> rayOrder;
    uint64_t nextSerial = 1;
    uint64_t structureVersion = 1;
    // Bumped when a rigid body comes or goes: what a collider attaches to is worked out again.
    uint64_t bodiesVersion = 1;
    // structureVersion at the last sync: queries sync again after colliders came or went.
    uint64_t syncedStructure = 0;
    uint64_t matrixSeen = 0;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);

    /// Takes over poses, shapes, attachments and settings.
    void Sync();
    /// Brings one collider's own object to its object's pose now (after a character move).
    void SyncOwnPose(PhysicsInternal::ColliderState& state);
    /// Builds the body (and its children's shapes) if needed; nullptr when it is not usable.
    PhysicsInternal::BodyState* EnsureBody(Rigidbody& rigidbody);
    /// Writes the dynamic bodies' poses to their objects after a step.
    void WriteBack();
    /// Compares this step's contacts with the last step's and calls the handlers.
    void DeliverContacts();
    /// The narrowphase of a pair with a trigger on either side, as an overlap test of the shapes;
    /// false (nothing done) when a shape is one the test does not know.
    bool TouchTriggerPair(btBroadphasePair& pair, bool needed);
    /// Sweeps a convex shape from one point to another (rotation none), skipping one collider.
    bool Sweep(const btConvexShape& shape, glm::vec3 from, glm::vec3 to, const PhysicsInternal::ColliderState* skip,
               int layer, PhysicsInternal::SweepHit& hit);

private:
    void Detach(PhysicsInternal::ColliderState& state);
    void DetachFromBody(PhysicsInternal::ColliderState& state);
    void RemoveOwnObject(PhysicsInternal::ColliderState& state);
    void BuildShape(PhysicsInternal::ColliderState& state, const ColliderShape& shape, const PhysicsInternal::ShapeKey& key);
    void SyncCollider(PhysicsInternal::ColliderState& state);
    void SyncBody(PhysicsInternal::BodyState& body);
    void RebuildBody(PhysicsInternal::BodyState& body);
    void RemoveBodyObject(PhysicsInternal::BodyState& body);
    void WakeTouching(const btCollisionObject* object);
    void Readd(btCollisionObject* object, bool isBody);
};

} // namespace Engine
