/*
 * Runs rigid body physics for a World on top of Bullet. A step calls the step handlers, syncs the
 * scene into Bullet objects, steps Bullet, writes moved bodies back to their objects and then
 * turns contacts into enter, stay and exit calls. Adding a collider or body only registers its
 * state; the Bullet object is made at a later sync, which compares cached values with the scene
 * and redoes what differs. Solid colliders below a rigid body share that body's Bullet object,
 * while the others have one of their own. Queries sync first when the frame or the set of
 * components has changed since the last sync, then filter hits by layer mask and trigger rule.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PhysicsInternal.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace Engine {

using namespace PhysicsInternal;

namespace {

// The map holds plain pointers and owns nothing: the hook made in PhysicsWorld::Of keeps the
// physics alive. The destructor of PhysicsWorld takes its entry out, so a later World at the same
// address does not find a dead one.
std::unordered_map<const World*, PhysicsWorld*>& Worlds() {
    static std::unordered_map<const World*, PhysicsWorld*> worlds;
    return worlds;
}

// Every IPhysicsStep in order of construction; a destroyed one leaves a hole closed later. Each
// keeps the behaviour it is, found by a cast at its first step (a cross cast per handler and step
// was a tenth of the contact-free part of a battle's step).
struct StepEntry {
    IPhysicsStep* handler = nullptr;
    // Stays null for a handler that is no Behaviour; RunStep then passes it over.
    Behaviour* behaviour = nullptr;
    bool found = false;
    // Lets std::find look an entry up by its handler. A hole has a null handler, so it never
    // matches a living one.
    bool operator==(const IPhysicsStep* other) const { return handler == other; }
};
struct StepRegistry {
    std::vector<StepEntry> list;
    // How many RunStep loops are going over the list right now. It is a count and not a flag
    // because a handler may step another world from within its call. While it is above 0 no entry
    // may be erased, or the indices of those loops would shift.
    int walking = 0;
    // Set when an entry was emptied during a walk, so that the outermost RunStep knows it has to
    // close the gaps.
    bool holes = false;
};
// One registry serves all worlds; RunStep picks out the handlers whose behaviour belongs to its
// own world.
StepRegistry& Steps() {
    static StepRegistry registry;
    return registry;
}

// How far a contact point may lie apart and still count as touching.
constexpr float kTouchDistance = 1e-3f;

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether a body may turn: it is dynamic and not every rotation is frozen.
bool Turns(const Rigidbody& r) {
    // A kinematic body counts as turning whatever its constraints say, since its rotation is taken
    // from the object. For a dynamic one the three rotation bits must all be set: with X and Y
    // frozen but not Z, the masked value differs from FreezeRotation and the body still turns.
    return r.IsKinematic() || (r.Constraints() & RigidbodyConstraints::FreezeRotation) != RigidbodyConstraints::FreezeRotation;
}

btTransform ToBt(glm::vec3 p, glm::quat q) { return btTransform(Bt(q), Bt(p)); }

// Reads the user pointer that SyncCollider and RebuildBody set on the objects they make. The cast
// from a void pointer is unchecked, so nothing but a Link may be stored there. The temporary
// objects of the overlap queries have no user pointer and give null.
const Link* LinkOf(const btCollisionObject* object) {
    return object ? static_cast<const Link*>(object->getUserPointer()) : nullptr;
}

// Calls game code so that an exception ends in the log and not in the middle of a step: the
// remaining handlers still run, and RunStep still gets to lower its walking count and clear
// inStep.
template <class F>
void Guarded(const char* what, const Object* context, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " threw: " + e.what(), context);
    } catch (...) {
        Log::Error(std::string(what) + " threw", context);
    }
}

// The narrowphase of a broadphase pair: pairs with a trigger are tested for overlap only where
// their shapes allow it; the rest go to Bullet's contact algorithms.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // The downcast holds because this callback is set on the dispatcher of an Impl and nowhere
    // else.
    auto& ours = static_cast<Dispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Link* la = LinkOf(a);
    const Link* lb = LinkOf(b);
    // As of the sync that began the step (no code of the game runs within it).
    const bool trigger = (la && la->trigger) || (lb && lb->trigger);
    // The answer of needsCollision is handed on rather than acted on here. A trigger pair at rest
    // must still be reported as touching, or DeliverContacts would take its absence for an exit.
    // When the call returns false the pair has been left as it was and Bullet handles it.
    if (trigger && ours.impl->TouchTriggerPair(pair, dispatcher.needsCollision(a, b))) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The global setting is read when a query is made, so a change to it counts from the next query
// on.
bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::QueriesHitTriggers());
}

// Whether a query with a mask and trigger rule may report a collider.
bool Accepts(const ColliderState* c, int layerMask, bool triggers) {
    // Callers may pass the null that ColliderOf gives for an unknown object. Usable also ensures
    // there is an owner, whose layer is read below.
    if (!c || !Usable(c->collider)) return false;
    if (c->collider->IsTrigger() && !triggers) return false;
    return LayerMask(layerMask).Contains(c->collider->Owner()->Layer());
}

} // namespace

// ---- helpers shared by the folder ----

namespace PhysicsInternal {

// Gives the world position and rotation and the product of the sizes of the scales. The shapes are
// built from that scale, so a mirrored object, scaled by -1, gets the same shape as one scaled by
// 1.
Pose PoseOf(const SceneObject& object) {
    Pose p;
    if (!object.Parent()) {
        p.position = object.LocalPosition();
        p.rotation = object.LocalRotation();
        p.scale = glm::abs(object.LocalScale());
        return p;
    }
    // One walk up the parents: the origin carried through each parent's transform (a point, so
    // no matrix is built per level), the rotations and the product of the local scales (read
    // off the world matrix, rounding would change it with every turn and rebuild shapes for
    // nothing).
    p.position = object.LocalPosition();
    p.rotation = object.LocalRotation();
    p.scale = glm::abs(object.LocalScale());
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        // Scale, then turn, then move, as a parent does with a point. A child at (1,0,0) under an
        // unturned parent at (10,0,0) with scale 2 lands at 10 + 2 * 1 = 12 on x. The signed scale
        // is used here, so a mirroring parent does flip the child's place.
        p.position = o->LocalPosition() + o->LocalRotation() * (o->LocalScale() * p.position);
        p.rotation = o->LocalRotation() * p.rotation;
        // The scales are multiplied axis by axis without regard to the turns between the levels,
        // so the result stays exactly the same while an object rotates.
        p.scale *= glm::abs(o->LocalScale());
    }
    return p;
}

// Finds the collider behind a Bullet hit. An object of a collider's own names it directly; for a
// body the child index picks from its children, which works because RebuildBody adds the shapes to
// the compound in the order of that list.
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex) {
    const Link* link = LinkOf(object);
    if (!link) return nullptr;
    if (link->collider) return link->collider;
    if (!link->body) return nullptr;
    const auto& children = link->body->children;
    // A body whose one shape is used without a compound reports indices that are no child numbers,
    // such as -1, so anything out of range is read as the first child.
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= children.size()) childIndex = 0;
    return children.empty() ? nullptr : children[static_cast<size_t>(childIndex)];
}

// The test used before a component is touched: not null, not on its way out, and with an owner.
// Code after it may use Owner() without another check.
bool Usable(const Component* component) { return component && !component->IsDestroying() && component->Owner(); }

// Decides whether two objects may form a pair at all. Bullet keeps the pairs it has formed, so
// after a change to a link or the layer matrix the object has to be taken out and added again for
// this to be asked anew.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Link* a = LinkOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Link* b = LinkOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return false;
    if (!LayersCollide(a->layer, b->layer)) return false;
    // A trigger pair needs a side that can move: a static trigger and a static wall are never
    // paired, a static trigger and a kinematic body are.
    if (a->trigger || b->trigger) return a->mover || b->mover;
    // Without a trigger, one side must be dynamic. Two kinematic bodies, or a kinematic body and a
    // wall, make no pair and hence no contact calls.
    return a->dynamic || b->dynamic;
}

} // namespace PhysicsInternal

// ---- IPhysicsStep ----

IPhysicsStep::IPhysicsStep() { Steps().list.push_back({this}); }

IPhysicsStep::~IPhysicsStep() {
    auto& r = Steps();
    // The search is by the address of the handler, which is still valid as a value while the
    // object is being destroyed.
    auto it = std::find(r.list.begin(), r.list.end(), this);
    if (it == r.list.end()) return;
    // A handler may be destroyed by a call made from RunStep. The entry is then emptied in place,
    // which keeps the indices of the running loop right.
    if (r.walking > 0) {
        *it = StepEntry{};
        r.holes = true;
    } else {
        r.list.erase(it);
    }
}

// ---- Impl ----

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : owner(owner) {
    // Bodies get gravity from the dynamics world when they are added; SyncBody sets it again per
    // body by the body's own flag.
    dynamics.setGravity(Bt(gravity));
    // Only moving objects get their bounds recomputed each step; a moved static collider updates
    // its own (SyncCollider). Bullet's default walks every object.
    dynamics.setForceUpdateAllAabbs(false);
    // Tells the algorithms made here that the box comes first and the sphere second, the reverse
    // of what sphereBox expects.
    boxSphere.m_swapped = true;
    // Bullet looks the algorithm up by the two shape types in their order, so sphere against box
    // needs an entry for both orders.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &sphereSphere);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Moved bounds are paired once a step, the moving tree against both trees, rather than one
    // moved object at a time against the whole tree as it moves (a crowd moves every step).
    broadphase.m_deferedcollide = true;
    // The near callback reaches TouchTriggerPair through this pointer, so it must be set before
    // the first step.
    dispatcher.impl = this;
    dispatcher.setNearCallback(&NearCallback);
    // Starting from the current version keeps the first Sync from adding everything again for a
    // change that was made before this world existed.
    matrixSeen = MatrixVersion();
}

// Both loops go over copies of the lists, since the removals erase from the lists themselves.
PhysicsWorld::Impl::~Impl() {
    // Components normally leave before their world's physics; whatever is left goes now.
    for (ColliderState* c : std::vector<ColliderState*>(colliders)) RemoveCollider(*c->collider);
    // Bodies go after the colliders: removing a collider may rebuild the body it belongs to, so
    // that body's state must still be there.
    for (BodyState* b : std::vector<BodyState*>(bodies)) RemoveBody(*b->rigidbody);
}

// Registers the collider and makes no Bullet object yet; SyncCollider does that. The collider owns
// its state and this world keeps a plain pointer to it, so RemoveCollider has to run before the
// state goes. A second call for a registered collider does nothing.
void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    if (collider.state) return;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->impl = this;
    state->link.collider = state.get();
    // The serial numbers colliders by the order they came in. It orders contact pairs and overlap
    // results, and it tells a collider that was removed and added again from its former self.
    state->serial = nextSerial++;
    // Asked once and kept. SyncCollider never joins a controller to a body and ignores its
    // object's rotation and scale.
    state->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    colliders.push_back(state.get());
    collider.state = std::move(state);
    // Makes the next query sync even if the frame has been synced already, so a collider added in
    // mid-frame can be hit.
    ++structureVersion;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    if (!collider.state) return;
    ColliderState& state = *collider.state;
    // Bullet and the body's compound point at the object and shape this state owns, so both must
    // let go of them before the state is freed.
    Detach(state);
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &state), colliders.end());
    ++structureVersion;
    // Last, because the reference used above refers to the state freed here.
    collider.state.reset();
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.state) return;
    auto state = std::make_unique<BodyState>();
    state->rigidbody = &rigidbody;
    state->impl = this;
    state->link.body = state.get();
    bodies.push_back(state.get());
    rigidbody.state = std::move(state);
    ++structureVersion;
    // Makes each collider look for its rigid body again at the next sync, as the new one may now
    // be the nearest above it.
    ++bodiesVersion;
}

// The body goes but its colliders stay. They are cut loose here and, at the next sync, join
// another body further up or get an object of their own.
void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody) {
    if (!rigidbody.state) return;
    BodyState& body = *rigidbody.state;
    for (ColliderState* c : body.children) {
        c->body = nullptr;
        c->rigidbody.Reset();
        // Differs from the body version, which has gone up at least once by the end of this call,
        // so SyncCollider does its attachment search again.
        c->structureSeen = 0;
    }
    body.children.clear();
    // Out of Bullet before the state below frees the rigid body.
    RemoveBodyObject(body);
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
    ++structureVersion;
    ++bodiesVersion;
    rigidbody.state.reset();
}

// Wakes the dynamic bodies that share a contact manifold with an object. A sleeping body is not
// simulated, so one resting on a floor that is removed or moved would otherwise hang in the air.
// It walks all the manifolds of the world, and it must be called before the object is removed,
// since removal drops the manifolds it searches.
void PhysicsWorld::Impl::WakeTouching(const btCollisionObject* object) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == object ? m->getBody1()
                                         : m->getBody1() == object ? m->getBody0()
                                                                   : nullptr;
        // Static and kinematic neighbours are left alone; they do not fall. The argument true
        // wakes the body even where its flags would make Bullet hold back.
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// Takes the collider's own object out of Bullet but keeps the object, so SyncCollider can add it
// again with new flags or another shape. Harmless to call when there is none or it is out already.
void PhysicsWorld::Impl::RemoveOwnObject(ColliderState& state) {
    if (state.object && state.inWorld) {
        WakeTouching(state.object.get());
        dynamics.removeCollisionObject(state.object.get());
    }
    state.inWorld = false;
}

// The Bullet body itself survives with its velocity, which is how RebuildBody can change the shape
// of a moving body without stopping it.
void PhysicsWorld::Impl::RemoveBodyObject(BodyState& body) {
    if (body.body && body.inWorld) {
        WakeTouching(body.body.get());
        dynamics.removeRigidBody(body.body.get());
    }
    body.inWorld = false;
}

void PhysicsWorld::Impl::DetachFromBody(ColliderState& state) {
    if (!state.body) return;
    BodyState& body = *state.body;
    body.children.erase(std::remove(body.children.begin(), body.children.end(), &state), body.children.end());
    // Cleared before the rebuild, so that the collider is already free of the body while that
    // runs.
    state.body = nullptr;
    // The compound still points at this collider's shape: rebuild it without it now (a body on
    // its way out only leaves the world; it is rebuilt before it could come back).
    if (Usable(body.rigidbody)) {
        RebuildBody(body);
    } else {
        RemoveBodyObject(body);
        // Leaves a note for SyncBody: should the body become usable again, it is built anew from
        // the children it then has.
        body.rebuild = true;
    }
}

// Shared by RemoveCollider and by the sync of a collider that is being destroyed: afterwards
// neither its own object nor a body's compound uses its shape.
void PhysicsWorld::Impl::Detach(ColliderState& state) {
    RemoveOwnObject(state);
    DetachFromBody(state);
    state.rigidbody.Reset();
}

// Removing and adding drops the object's pairs and has the pair filter asked again, which is how a
// changed layer or layer matrix takes effect. The link must hold the new values before this is
// called. Rigid bodies use their own calls because the dynamics world keeps a list of them.
void PhysicsWorld::Impl::Readd(btCollisionObject* object, bool isBody) {
    if (isBody) {
        auto* body = static_cast<btRigidBody*>(object);
        dynamics.removeRigidBody(body);
        dynamics.addRigidBody(body);
    } else {
        dynamics.removeCollisionObject(object);
        dynamics.addCollisionObject(object);
    }
}

// Builds the Bullet shape with the scale already worked into its sizes, so no scale is set on
// Bullet shapes. The new shape replaces the old one only at the end, once nothing of the
// collider's own object points at the old one.
void PhysicsWorld::Impl::BuildShape(ColliderState& state, const ColliderShape& shape, const ShapeKey& key) {
    std::unique_ptr<btCollisionShape> built;
    std::unique_ptr<btTriangleMesh> mesh;
    const glm::vec3 s = key.scale;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        // Bullet takes half extents: a size of (1,2,1) at scale (2,1,1) gives (1,1,0.5).
        built = std::make_unique<btBoxShape>(Bt(glm::abs(shape.size * s) * 0.5f));
        break;
    case ColliderShape::Kind::Sphere:
        // A sphere stays round, so the largest of the three scales decides: radius 0.5 at scale
        // (1,3,2) gives 1.5.
        built = std::make_unique<btSphereShape>(std::abs(shape.radius) * std::max({s.x, s.y, s.z}));
        break;
    case ColliderShape::Kind::Capsule: {
        // A direction outside 0 to 2 is pulled to the nearest axis, which keeps the indexing below
        // within the vector.
        const int axis = std::clamp(shape.direction, 0, 2);
        // The larger scale of the two axes across the capsule widens it. For the Y axis (1) the
        // indices are 2 and 0.
        const float r = std::abs(shape.radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        // Bullet wants the length between the cap centres, not the whole height: height 2 with
        // radius 0.5 leaves a cylinder of 1. When the caps alone are taller than the height, the
        // length is 0 and the capsule is a sphere.
        const float cylinder = std::max(0.0f, std::abs(shape.height) * s[axis] - 2.0f * r);
        if (axis == 0) built = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1) built = std::make_unique<btCapsuleShape>(r, cylinder);
        else built = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        static const std::vector<glm::vec3> noVertices;
        static const std::vector<int> noTriangles;
        const auto& vs = shape.vertices ? *shape.vertices : noVertices;
        const auto& ts = shape.triangles ? *shape.triangles : noTriangles;
        // Bullet's triangle mesh shape is for objects that do not move under forces, so a mesh on
        // a body becomes a convex hull even if it was not marked convex.
        if (key.hull) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off recomputing the bounds, which would otherwise be done for each
            // point; it is done once after the loop.
            for (const glm::vec3& v : vs) hull->addPoint(Bt(v * s), false);
            hull->recalcLocalAabb();
            built = std::move(hull);
            break;
        }
        mesh = std::make_unique<btTriangleMesh>();
        const int n = static_cast<int>(vs.size());
        // Seven indices make two triangles and leave one over: the loop takes the whole triangles
        // and the rest is only reported.
        bool bad = ts.size() % 3 != 0;
        for (size_t i = 0; i + 2 < ts.size(); i += 3) {
            const int a = ts[i], b = ts[i + 1], c = ts[i + 2];
            // Checked before the vertices are indexed. One bad triangle is left out and the others
            // are kept.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
                bad = true;
                continue;
            }
            mesh->addTriangle(Bt(vs[static_cast<size_t>(a)] * s), Bt(vs[static_cast<size_t>(b)] * s),
                              Bt(vs[static_cast<size_t>(c)] * s));
        }
        if (bad)
            Log::Error("MeshCollider: triangle indices out of range or not in threes were left out", state.collider);
        if (mesh->getNumTriangles() > 0) {
            // The shape keeps a pointer to the mesh and does not own it, so the mesh is stored in
            // the state beside the shape.
            built = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        } else {
            // An empty mesh collides with nothing, but still has a place in the world.
            built = std::make_unique<btEmptyShape>();
            mesh.reset();
        }
        break;
    }
    }
    // The object is pointed at the new shape before the old one is freed by the next line. The old
    // shape in turn goes before the old mesh, which it still points at.
    if (state.object) state.object->setCollisionShape(built.get());
    state.shape = std::move(built);
    state.mesh = std::move(mesh);
    state.key = key;
}

// Brings one collider up to date: which body it belongs to, its shape, and then either its place
// within the body or its own object. The collider must be usable, since its owner is used
// unchecked. A collider on a body may only mark that body for a rebuild, so SyncBody has to
// follow.
void PhysicsWorld::Impl::SyncCollider(ColliderState& state) {
    Collider& collider = *state.collider;
    SceneObject& object = *collider.Owner();
    // Attachment: solid colliders join the nearest enabled rigid body at or above their object.
    if (state.structureSeen != bodiesVersion || state.parentSeen != object.Parent() ||
        state.triggerSeen != collider.IsTrigger()) {
        state.structureSeen = bodiesVersion;
        state.parentSeen = object.Parent();
        state.triggerSeen = collider.IsTrigger();
        // Triggers are searched for too. They do not join the body's shape, but the body found
        // makes them movers and is remembered as theirs.
        Rigidbody* found = state.controller ? nullptr : object.GetComponentInParent<Rigidbody>();
        // A rigid body that is not registered or is being destroyed counts as none, so the
        // collider stands on its own.
        if (found && (!found->state || !Usable(found))) found = nullptr;
        BodyState* wanted = found && !collider.IsTrigger() ? found->state.get() : nullptr;
        // Whether the collider can be carried about: it is a controller or has a rigid body above
        // it. The filter needs this for trigger pairs, and it decides between kinematic and static
        // below.
        const bool mover = state.controller || found != nullptr;
        if (wanted != state.body) {
            DetachFromBody(state);
            if (wanted) {
                // From now on the shape is in the world as part of the body, so the collider's own
                // object must not be there as well.
                RemoveOwnObject(state);
                state.body = wanted;
                wanted->children.push_back(&state);
                wanted->rebuild = true;
            }
        }
        state.rigidbody.Reset(found);
        // The static and kinematic flags are set only when the object is added, so a change of
        // kind takes it out here and the end of the function adds it again.
        if (mover != state.mover && state.inWorld) {
            state.mover = mover;
            RemoveOwnObject(state);
        }
        state.mover = mover;
    }
    // Shape.
    const ColliderShape shape = collider.Shape();
    Pose pose = PoseOf(object);
    if (state.controller) {
        // A controller keeps upright and at its own size however its object is turned or scaled.
        pose.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        pose.scale = glm::vec3(1.0f);
    }
    ShapeKey key;
    key.kind = static_cast<int>(shape.kind);
    key.size = shape.size;
    key.radius = shape.radius;
    key.height = shape.height;
    key.direction = shape.direction;
    key.scale = pose.scale;
    key.hull = shape.kind == ColliderShape::Kind::Mesh && (shape.convex || state.body);
    // A fingerprint of the mesh from where its arrays lie and how long they are. It tells a
    // swapped mesh from the old one without reading any vertex.
    if (shape.vertices && shape.triangles)
        key.meshVersion = reinterpret_cast<size_t>(shape.vertices->data()) ^ (shape.vertices->size() << 1) ^
                          (reinterpret_cast<size_t>(shape.triangles->data()) << 3) ^ (shape.triangles->size() << 7);
    if (!state.shape || !(key == state.key)) {
        const bool wasIn = state.inWorld;
        // Out before the shape changes, because the pairs Bullet keeps hold algorithms chosen for
        // the old shape type.
        RemoveOwnObject(state);
        BuildShape(state, shape, key);
        // The body's compound still points at the shape just replaced. Sync handles bodies after
        // colliders, so it is rebuilt before Bullet steps again.
        if (state.body) state.body->rebuild = true;
        // Has the place written again below, and counts as a first placing rather than a move.
        if (wasIn && !state.body) state.posed = false;
    }
    const int layer = object.Layer();
    if (state.body) {
        // Place within the body, from local transforms only (the body's world pose changes every
        // step, and rounding would make the place differ each time).
        const SceneObject* bodyObject = state.body->rigidbody->Owner();
        glm::mat4 chain(1.0f);
        // Multiplies the local matrices from the collider's object up to, but not including, the
        // body's object. On the body's own object the loop does not run and the chain stays the
        // identity.
        for (const SceneObject* o = &object; o && o != bodyObject; o = o->Parent()) {
            const glm::mat4 localMatrix = glm::translate(glm::mat4(1.0f), o->LocalPosition()) *
                                          glm::mat4_cast(o->LocalRotation()) * glm::scale(glm::mat4(1.0f), o->LocalScale());
            chain = localMatrix * chain;
        }
        // The body's own scale is applied on the outside, since its Bullet transform carries only
        // position and rotation. With body scale 2, an unturned child at (1,0,0) and a centre of
        // (0,0.5,0), the offset becomes (2,1,0).
        const glm::mat4 placed = glm::scale(glm::mat4(1.0f), PoseOf(*bodyObject).scale) * chain;
        const glm::vec3 offset(placed * glm::vec4(collider.Center(), 1.0f));
        // The columns are brought to length 1 because the scale is already in the shape; just the
        // directions are wanted here.
        const glm::mat3 axes(glm::normalize(glm::vec3(placed[0])), glm::normalize(glm::vec3(placed[1])),
                             glm::normalize(glm::vec3(placed[2])));
        // On the body's own object the rotation is written as an exact identity. RebuildBody
        // compares the place with the identity bit for bit to see whether the shape can be used
        // without a compound.
        const btTransform local = ToBt(offset, &object == bodyObject ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat_cast(axes));
        if (!(local == state.childLocal)) {
            state.childLocal = local;
            state.body->rebuild = true;
        }
        state.layer = layer;
        // A collider on a body has no object of its own to place; contacts and pairs use the link
        // of the body.
        return;
    }
    // Own object. What the broadphase filter reads is current before Bullet is called.
    state.link.layer = layer;
    state.link.trigger = collider.IsTrigger();
    state.link.mover = state.mover;
    // An own object is never moved by forces; only a rigid body's link can be dynamic.
    state.link.dynamic = false;
    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserPointer(&state.link);
        // The shape exists by now: it was built above if there was none.
        state.object->setCollisionShape(state.shape.get());
    }
    if (layer != state.layer && state.inWorld) {
        state.layer = layer;
        // The link already carries the new layer, so the filter sees it when it is asked for the
        // new pairs.
        Readd(state.object.get(), false);
    }
    state.layer = layer;
    if (!state.posed || !(pose == state.pose)) {
        // False for a first placing, when nothing can be resting on the object yet.
        const bool moved = state.posed;
        state.pose = pose;
        state.posed = true;
        // The centre is scaled and turned with the object: at (5,0,0) with scale 2, no turn and a
        // centre of (0,1,0), the shape stands at (5,2,0).
        state.object->setWorldTransform(ToBt(pose.position + pose.rotation * (collider.Center() * pose.scale), pose.rotation));
        // Both transforms are set together, so Bullet finds no leftover motion between them.
        state.object->setInterpolationWorldTransform(state.object->getWorldTransform());
        if (state.inWorld) {
            // The world was told not to refresh the bounds of resting objects itself, so a moved
            // one has to do it here or it would still be found at its old place.
            dynamics.updateSingleAabb(state.object.get());
            // A static object sleeps and cannot wake what rests on it, so that is done by hand. A
            // mover never goes to sleep.
            if (moved && !state.mover) WakeTouching(state.object.get());
        }
    }
    if (!state.inWorld) {
        // The old kind is cleared first, since the same object is added again after it has changed
        // between static and mover.
        int flags = state.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
        flags |= state.mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        state.object->setCollisionFlags(flags);
        // Static objects sleep, as Bullet's own static bodies do: pairs of a static and a resting
        // body are then left alone until something wakes the body.
        state.object->forceActivationState(state.mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        dynamics.addCollisionObject(state.object.get());
        state.inWorld = true;
    }
}

// Makes the Bullet body from the colliders' shapes, or gives an existing one its new shape, mass
// and kind. It runs with the body out of the world and adds it again at the end. The pose and
// velocity of an existing body are kept.
void PhysicsWorld::Impl::RebuildBody(BodyState& b) {
    b.rebuild = false;
    RemoveBodyObject(b);
    Rigidbody& r = *b.rigidbody;
    // The false leaves out the compound's own bounding tree; the second value only reserves room
    // for the children.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    // In the order of the children list, which ColliderOf, PiecesOf and NearestHit rely on to get
    // from a child index to its collider.
    for (ColliderState* c : b.children)
        if (c->shape) compound->addChildShape(c->childLocal, c->shape.get());
    // One collider is the body's shape itself: Bullet's compound pairs cost a fifth of a step.
    // Away from the body's origin, the Bullet body then stands where the collider does, which
    // only a body that cannot turn may do (it would turn about another point). Child indices
    // then all read as 0, the one collider.
    btCollisionShape* shape = compound.get();
    // Kept to move an existing Bullet body from where it stood for the old shape to where it
    // stands for the new one.
    const btTransform previousOffset = b.shapeOffset;
    b.turns = Turns(r);
    b.shapeOffset = btTransform::getIdentity();
    if (compound->getNumChildShapes() == 1 && b.children.size() == 1) {
        const btTransform& place = compound->getChildTransform(0);
        // A sphere with centre (0,0.5,0) on a body with all rotation frozen is used directly, and
        // the Bullet body then stands 0.5 above the object. On a body that turns, the same sphere
        // stays in the compound.
        if (place == btTransform::getIdentity() || !b.turns) {
            shape = compound->getChildShape(0);
            b.shapeOffset = place;
        }
    }
    // Bullet reads a mass of 0 as a body that cannot be moved, so a dynamic one gets at least this
    // much.
    const float mass = std::max(r.Mass(), 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!r.IsKinematic() && compound->getNumChildShapes() > 0) shape->calculateLocalInertia(mass, inertia);
    if (inertia.isZero()) inertia = btVector3(mass, mass, mass) * 0.1f;
    const Pose pose = PoseOf(*r.Owner());
    if (!b.body) {
        // Without a motion state the pose is read straight from the world transform, as WriteBack
        // does. The mass of 0 goes with the kinematic flag set further down.
        btRigidBody::btRigidBodyConstructionInfo info(r.IsKinematic() ? 0.0f : mass, nullptr, shape, inertia);
        info.m_startWorldTransform = ToBt(pose.position, pose.rotation) * b.shapeOffset;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b.link);
        // The starting pose counts as written, so SyncBody does not take it for a move, and with
        // previous and current equal there is nothing to interpolate yet.
        b.writtenPosition = b.previousPosition = b.currentPosition = pose.position;
        b.writtenRotation = b.previousRotation = b.currentRotation = pose.rotation;
    } else {
        if (!(b.shapeOffset == previousOffset)) {
            // The body's pose stays the object's; only where the Bullet body stands moves.
            const btTransform shift = previousOffset.inverse() * b.shapeOffset;
            // The transform held so far is the object's pose times the old offset. Undoing that
            // and applying the new one gives the pose times the new offset: from no offset to
            // (0,0.5,0), the Bullet body goes up 0.5 along its own y axis.
            b.body->setWorldTransform(b.body->getWorldTransform() * shift);
            b.body->setInterpolationWorldTransform(b.body->getInterpolationWorldTransform() * shift);
        }
        b.body->setCollisionShape(shape);
        b.body->setMassProps(r.IsKinematic() ? 0.0f : mass, inertia);
        b.body->updateInertiaTensor();
    }
    // The old compound is freed here, after the body has been pointed at the new shape.
    b.compound = std::move(compound);
    // The mass as given, not the raised one, so that the comparison in SyncBody does not see a
    // difference at each sync.
    b.mass = r.Mass();
    b.kinematic = r.IsKinematic();
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    // Forced, because the plain setter does not leave the state that forbids sleeping, which a
    // body that was kinematic is in. A dynamic body starts awake, as its new shape may no longer
    // be supported.
    b.body->forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.body->setDeactivationTime(0);
    b.layer = r.Owner()->Layer();
    // The link is filled in before the body is added, since the pair filter reads it for the pairs
    // that follow.
    b.link.layer = b.layer;
    b.link.trigger = false;
    b.link.mover = true;
    b.link.dynamic = !b.kinematic;
    // The world sets gravity when the body is added; the body's own flag decides it afterwards.
    dynamics.addRigidBody(b.body.get());
    // Deliberately the opposite of the flag: the comparison in SyncBody then always differs after
    // a rebuild and sets the gravity again.
    b.gravity = !r.UseGravity();
    b.inWorld = true;
}

// Carries over what has changed on a rigid body since the last sync; the cached copy of each value
// decides. A rebuild comes first, because the lines after it need the Bullet body and its shape to
// exist.
void PhysicsWorld::Impl::SyncBody(BodyState& b) {
    Rigidbody& r = *b.rigidbody;
    // A change in whether the body may turn also needs a rebuild, as it decides if an off-centre
    // collider can stand without a compound.
    if (b.rebuild || !b.body || r.IsKinematic() != b.kinematic || Turns(r) != b.turns) RebuildBody(b);
    btRigidBody& body = *b.body;
    // A kinematic body has mass 0 in Bullet whatever its component says; its real mass is used
    // when it is rebuilt as dynamic.
    if (r.Mass() != b.mass && !b.kinematic) {
        b.mass = r.Mass();
        const float mass = std::max(r.Mass(), 1e-7f);
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        if (inertia.isZero()) inertia = btVector3(mass, mass, mass) * 0.1f;
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
    // The second condition catches a new world gravity for a body that uses it.
    if (r.UseGravity() != b.gravity || (b.gravity && b.gravityApplied != gravity)) {
        b.gravity = r.UseGravity();
        b.gravityApplied = gravity;
        // The flag keeps the dynamics world from giving the body its own gravity when that is set
        // or the body is added again.
        body.setFlags(b.gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(b.gravity ? Bt(gravity) : btVector3(0, 0, 0));
        // A sleeping body would not notice the change and would stay where it is.
        body.activate(true);
    }
    if (r.Drag() != b.drag || r.AngularDrag() != b.angularDrag) {
        b.drag = r.Drag();
        b.angularDrag = r.AngularDrag();
        // Bullet keeps (1 - damping) to the power of the step's seconds of the velocity, so this
        // turns a drag d into a decay of exp(-d * t). Drag 1 gives a damping of about 0.63 and
        // leaves about 37 percent after one second. Negative or non-finite drag counts as none.
        auto damping = [](float d) { return std::isfinite(d) && d > 0.0f ? 1.0f - std::exp(-d) : 0.0f; };
        body.setDamping(damping(b.drag), damping(b.angularDrag));
    }
    if (r.Constraints() != b.constraints) {
        b.constraints = r.Constraints();
        const int c = b.constraints;
        using namespace RigidbodyConstraints;
        // A factor of 0 removes the response along that axis and 1 leaves it whole, so frozen axes
        // ignore forces and contacts alike.
        body.setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
        body.setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
    }
    if (r.GetCollisionDetectionMode() != b.ccd) {
        b.ccd = r.GetCollisionDetectionMode();
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        // The thinnest side of the shape decides, as that is how far the body can travel before it
        // might pass through something. The floor of 0.01 covers a body without colliders.
        const float smallest = std::max(0.01f, std::min({extent.x(), extent.y(), extent.z()}));
        const bool on = b.ccd != CollisionDetectionMode::Discrete;
        // The sweep is used for motion above the threshold in one step. With a smallest side of 1
        // that is 0.5, swept with a sphere of radius 0.4 that fits within the shape. A threshold
        // of 0 turns it off.
        body.setCcdMotionThreshold(on ? smallest * 0.5f : 0.0f);
        body.setCcdSweptSphereRadius(on ? smallest * 0.4f : 0.0f);
    }
    const int layer = r.Owner()->Layer();
    if (layer != b.layer) {
        b.layer = layer;
        b.link.layer = layer;
        // The new layer is in the link before the body is added again and its pairs are filtered
        // anew.
        Readd(&body, true);
    }
    // A pose code gave the object: kinematic bodies go there during the step, dynamic ones jump.
    const Pose pose = PoseOf(*r.Owner());
    // WriteBack stores the pose it reads back from the object, so an exact comparison tells a move
    // made by other code from one made by the simulation.
    if (pose.position != b.writtenPosition || pose.rotation != b.writtenRotation) {
        b.writtenPosition = pose.position;
        b.writtenRotation = pose.rotation;
        const btTransform t = ToBt(pose.position, pose.rotation) * b.shapeOffset;
        body.setWorldTransform(t);
        // For a kinematic body the interpolation transform stays behind: Bullet works out its
        // velocity from the difference, which is what lets it push others. A dynamic body has both
        // set, so the jump gives it no such motion.
        if (!b.kinematic) {
            body.setInterpolationWorldTransform(t);
            // With previous and current equal, the jump is not smeared over the frames drawn
            // between two steps.
            b.previousPosition = b.currentPosition = pose.position;
            b.previousRotation = b.currentRotation = pose.rotation;
            body.activate(true);
        }
        dynamics.updateSingleAabb(&body);
    }
    if (b.kinematic) {
        // WriteBack leaves kinematic bodies out, so their current pose is kept up to date here.
        b.currentPosition = pose.position;
        b.currentRotation = pose.rotation;
    }
}

// Brings all of Bullet in line with the scene. The order matters: bodies that are going leave
// first, then colliders pick their bodies and build their shapes, and bodies come last because
// they are built from those shapes.
void PhysicsWorld::Impl::Sync() {
    // Existing pairs were allowed under the old layer matrix and missing ones refused by it, so
    // everything in the world is added again to be filtered afresh.
    if (matrixSeen != MatrixVersion()) {
        matrixSeen = MatrixVersion();
        for (ColliderState* c : colliders)
            if (c->inWorld) Readd(c->object.get(), false);
        for (BodyState* b : bodies)
            if (b->inWorld) Readd(b->body.get(), true);
    }
    for (BodyState* b : bodies)
        if (!Usable(b->rigidbody) && b->inWorld) {
            // Its colliders will look for another body in the loop below, which no longer accepts
            // this one.
            for (ColliderState* c : b->children) c->structureSeen = 0;
            RemoveBodyObject(*b);
        }
    for (ColliderState* c : colliders) {
        if (!Usable(c->collider)) {
            // Being destroyed: out of the world at once, before its component goes.
            Detach(*c);
            // Should the collider be synced as usable later, it searches for its body again.
            c->structureSeen = 0;
            continue;
        }
        SyncCollider(*c);
    }
    for (BodyState* b : bodies)
        if (Usable(b->rigidbody)) SyncBody(*b);
}

// Refreshes a single collider without the cost of a full Sync. One on a body is left out, as its
// change would also need the body synced, and one not in the world yet waits for the next Sync.
void PhysicsWorld::Impl::SyncOwnPose(ColliderState& state) {
    if (state.object && state.inWorld && !state.body) SyncCollider(state);
}

// For callers that need the Bullet body before the next step. It takes a full Sync because the
// body is built from its colliders' shapes. Null means that the rigid body is unregistered, being
// destroyed or still has no Bullet body.
BodyState* PhysicsWorld::Impl::EnsureBody(Rigidbody& rigidbody) {
    BodyState* b = rigidbody.state.get();
    if (!b || !Usable(&rigidbody)) return nullptr;
    if (!b->body || b->rebuild) Sync();
    return b->body ? b : nullptr;
}

// Copies the poses of simulated bodies to their objects after a step. Kinematic bodies are left
// out, since their objects lead and Bullet follows.
void PhysicsWorld::Impl::WriteBack() {
    for (BodyState* b : bodies) {
        if (!b->body || !b->inWorld || b->kinematic || !Usable(b->rigidbody)) continue;
        // Done before the sleep test: a body that has just gone to sleep then has equal poses and
        // is drawn at rest instead of repeating its last bit of motion.
        b->previousPosition = b->currentPosition;
        b->previousRotation = b->currentRotation;
        if (!b->body->isActive()) continue;
        // Takes the offset of the shape back out. A Bullet body standing at height 2.5 for a
        // collider 0.5 above the object's origin puts the object at 2.
        const btTransform t = b->body->getWorldTransform() * b->shapeOffset.inverse();
        const glm::vec3 p = Glm(t.getOrigin());
        const glm::quat q = glm::normalize(Glm(t.getRotation()));
        SceneObject* object = b->rigidbody->Owner();
        object->SetPosition(p);
        object->SetRotation(q);
        // What the object reads back (through its parents) is what counts as written.
        const Pose pose = PoseOf(*object);
        b->writtenPosition = pose.position;
        b->writtenRotation = pose.rotation;
        // The simulated pose is kept for interpolation, not the one read back, which may differ
        // from it by rounding through the parents.
        b->currentPosition = p;
        b->currentRotation = q;
    }
    // Triggers and colliders that ride on a moved body follow it before contacts are read.
}

namespace {

// One shape of a Bullet object with its collider and world place.
struct Piece {
    ColliderState* collider = nullptr;
    const btCollisionShape* shape = nullptr;
    btTransform place;
};
// The pieces lie in fixed arrays on the stack, so testing a trigger allocates nothing; a body with
// more shapes goes to Bullet instead.
constexpr int kMostPieces = 8;

// The shape types SphereDistance can measure. Its default branch casts to a capsule, so a type
// added here needs a case of its own there.
bool OverlapKnows(const btCollisionShape* shape) {
    const int type = shape->getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// The pieces of a Bullet object: its own collider, or a body's colliders; -1 when a shape is one
// the overlap test does not know or there are too many.
int PiecesOf(const btCollisionObject* object, std::array<Piece, kMostPieces>& out) {
    const Link* link = LinkOf(object);
    if (!link) return -1;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        if (!OverlapKnows(shape)) return -1;
        // A body with a single shape lands here too, and index 0 then gives its one collider.
        out[0] = {ColliderOf(object, 0), shape, object->getWorldTransform()};
        return 1;
    }
    if (!link->body) return -1;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    const int count = compound->getNumChildShapes();
    if (count > kMostPieces) return -1;
    for (int i = 0; i < count; ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (!OverlapKnows(child)) return -1;
        // The child index is the same one ColliderOf uses, so shape and collider stay matched.
        out[static_cast<size_t>(i)] = {ColliderOf(object, i), child, object->getWorldTransform() * compound->getChildTransform(i)};
    }
    // This is 0 for a body without colliders; the pair then counts as handled and touches nothing.
    return count;
}

// The nearest point of a segment to a point.
btVector3 NearestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    const btVector3 ab = b - a;
    const btScalar length2 = ab.length2();
    // Clamping keeps the point between the ends. A segment of no length, as in a capsule that is a
    // mere sphere, gives its start and avoids a division by 0.
    const btScalar t = length2 > 0.0f ? std::clamp((p - a).dot(ab) / length2, btScalar(0), btScalar(1)) : btScalar(0);
    return a + ab * t;
}

// Distance between the surfaces of a sphere and a shape (negative while they overlap), as
// Bullet's contact algorithms measure it: a box is its inner box with its margin round it.
btScalar SphereDistance(const btVector3& centre, btScalar radius, const Piece& other) {
    switch (other.shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        // Centres 3 apart with radii of 1 and 1 leave a gap of 1.
        return (other.place.getOrigin() - centre).length() - radius -
               static_cast<const btSphereShape*>(other.shape)->getRadius();
    case BOX_SHAPE_PROXYTYPE: {
        const auto* box = static_cast<const btBoxShape*>(other.shape);
        const btVector3 local = other.place.invXform(centre);
        const btVector3& half = box->getHalfExtentsWithoutMargin();
        // The centre is clamped to the inner box in the box's own space. A box reaching 0.5 with a
        // margin of 0.04 has an inner half of 0.46: a sphere of radius 0.5 at x = 1.2 is 0.74 from
        // it, less 0.5 and 0.04 leaves 0.2. A centre inside clamps to itself and gives minus the
        // radius and margin.
        btVector3 nearest = local;
        nearest.setMax(-half);
        nearest.setMin(half);
        return (local - nearest).length() - radius - box->getMargin();
    }
    default: {
        const auto* capsule = static_cast<const btCapsuleShape*>(other.shape);
        btVector3 axis(0, 0, 0);
        // The half height reaches from the middle to a cap centre; the radius is taken off with
        // the distance.
        axis[capsule->getUpAxis()] = capsule->getHalfHeight();
        const btVector3 a = other.place * (-axis), b = other.place * axis;
        return (NearestOnSegment(a, b, centre) - centre).length() - radius - capsule->getRadius();
    }
    }
}

bool IsSphere(const Piece& p) { return p.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

// One of the two must be a sphere, which TouchTriggerPair checks beforehand: when the first is
// not, the second is cast to one unchecked.
bool PiecesTouch(const Piece& p, const Piece& q) {
    if (IsSphere(p)) return SphereDistance(p.place.getOrigin(), static_cast<const btSphereShape*>(p.shape)->getRadius(), q) <= kTouchDistance;
    return SphereDistance(q.place.getOrigin(), static_cast<const btSphereShape*>(q.shape)->getRadius(), p) <= kTouchDistance;
}

// The lower serial goes first, so two colliders give the same key whichever way round Bullet holds
// them. DeliverContacts orders its records the same way.
PairKey KeyOf(const ColliderState* a, const ColliderState* b) {
    return a->serial < b->serial ? PairKey(a->serial, b->serial) : PairKey(b->serial, a->serial);
}

} // namespace

// Tests a trigger pair by distance alone, without contact points, and notes the touches for
// DeliverContacts. It returns false, with nothing changed, when some shape is not covered; the
// caller must then use Bullet's way. True means the pair is dealt with, touching or not.
bool PhysicsWorld::Impl::TouchTriggerPair(btBroadphasePair& pair, bool needed) {
    const auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    std::array<Piece, kMostPieces> piecesA, piecesB;
    const int countA = PiecesOf(objectA, piecesA), countB = PiecesOf(objectB, piecesB);
    if (countA < 0 || countB < 0) return false;
    // Every pair of pieces needs a sphere on one side.
    for (int i = 0; i < countA; ++i)
        for (int j = 0; j < countB; ++j)
            if (!IsSphere(piecesA[static_cast<size_t>(i)]) && !IsSphere(piecesB[static_cast<size_t>(j)])) return false;
    // A pair that had a contact algorithm (a collider just made a trigger) lets it go.
    if (pair.m_algorithm) {
        // The memory came from the dispatcher, so the object is destroyed by hand and the memory
        // handed back there. Left in place, its old contacts would be gathered beside the touches
        // noted here.
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
    for (int i = 0; i < countA; ++i)
        for (int j = 0; j < countB; ++j) {
            const Piece& p = piecesA[static_cast<size_t>(i)];
            const Piece& q = piecesB[static_cast<size_t>(j)];
            if (!p.collider || !q.collider || p.collider == q.collider) continue;
            bool touching;
            if (needed) {
                // Touching allows the same small gap as solid contacts do.
                touching = PiecesTouch(p, q);
            } else {
                // Two objects at rest are not tested again, as Bullet leaves their contacts as
                // they were: the pair touches when it touched in the last step.
                const PairKey key = KeyOf(p.collider, q.collider);
                // The list of last step's pairs is sorted by key, since DeliverContacts sorts it
                // before keeping it, so a binary search will do.
                const auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                                 [](const PairRecord& r, const PairKey& k) { return r.key < k; });
                touching = it != pairs.end() && it->key == key;
            }
            if (touching) triggerTouches.push_back({p.collider, objectA, q.collider, objectB});
        }
    return true;
}

// Turns the contacts of the step into calls in four stages: gather a record per pair, sort and
// merge them, compare them with last step's pairs to get enter, stay and exit, then call the
// handlers. Handlers run in the last stage only, so the lists built before it are not changed
// under it.
void PhysicsWorld::Impl::DeliverContacts() {
    std::vector<PairRecord>& now = gathered;
    now.clear();
    // The record of a pair, made at its first point (nullptr when a side is gone). Points of a
    // pair come one after another: the last record is tried first.
    bool swapped = false;
    // The pointer returned points into a growing vector, so it is good only until the next call.
    auto record = [&](ColliderState* a, const btCollisionObject* objectA, ColliderState* b,
                      const btCollisionObject* objectB) -> PairRecord* {
        if (!a || !b || a == b) return nullptr;
        // Tells the caller, who still has the points in Bullet's order, to turn the normal round.
        swapped = a->serial > b->serial;
        if (swapped) {
            std::swap(a, b);
            std::swap(objectA, objectB);
        }
        const PairKey key(a->serial, b->serial);
        if (!now.empty() && now.back().key == key) return &now.back();
        // Every collider Bullet holds was usable at this step's sync, and no code of the game
        // ran since.
        if (!a->collider || !b->collider) return nullptr;
        PairRecord& rec = now.emplace_back();
        rec.key = key;
        // The handles are taken over from the last step's record of a pair that stays, or made
        // for one that enters (below).
        rec.colliderA = a->collider;
        rec.colliderB = b->collider;
        rec.trigger = a->collider->IsTrigger() || b->collider->IsTrigger();
        // Read after the simulation, so these are the velocities the step ended with. An object
        // that is no rigid body counts as standing still.
        auto velocity = [](const btCollisionObject* o) {
            const btRigidBody* body = btRigidBody::upcast(o);
            return body ? Glm(body->getLinearVelocity()) : glm::vec3(0.0f);
        };
        rec.velocityA = velocity(objectA);
        rec.velocityB = velocity(objectB);
        return &rec;
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps points for a while after the surfaces have parted; those must not count
            // as contact.
            if (pt.getDistance() > kTouchDistance) continue;
            PairRecord* rec = record(ColliderOf(m->getBody0(), pt.m_index0), m->getBody0(),
                                     ColliderOf(m->getBody1(), pt.m_index1), m->getBody1());
            // A trigger pair needs just its record; its points and impulse are not used.
            if (!rec || rec->trigger) continue;
            // Bullet's normal is on body 1, pointing toward body 0.
            glm::vec3 normal = Glm(pt.m_normalWorldOnB);
            // Afterwards the normal points toward collider A of the record in either case, which
            // the sign used for each side below relies on.
            if (swapped) normal = -normal;
            // Bullet gives a point on either surface; the middle between them is reported.
            rec->points.push_back({(Glm(pt.m_positionWorldOnA) + Glm(pt.m_positionWorldOnB)) * 0.5f, normal, pt.getDistance()});
            rec->impulse += normal * pt.getAppliedImpulse();
        }
    }
    for (const TriggerTouch& touch : triggerTouches) record(touch.a, touch.objectA, touch.b, touch.objectB);
    triggerTouches.clear();
    // In key order, each pair once (a body's colliders may meet the same collider in turns):
    // the keys are sorted with their places (so the first met stays first), and each record
    // moved once.
    gatheredOrder.clear();
    for (size_t i = 0; i < now.size(); ++i) gatheredOrder.emplace_back(now[i].key, i);
    // Sorting by key and then by index puts records of one pair next to each other with the
    // earliest first, whose velocities and colliders are then kept.
    std::sort(gatheredOrder.begin(), gatheredOrder.end());
    sortedRecords.clear();
    for (const auto& [key, i] : gatheredOrder) {
        if (!sortedRecords.empty() && sortedRecords.back().key == key) {
            PairRecord& into = sortedRecords.back();
            // A later record of the same pair adds its points and impulse to the first one.
            into.points.insert(into.points.end(), now[i].points.begin(), now[i].points.end());
            into.impulse += now[i].impulse;
            continue;
        }
        sortedRecords.push_back(std::move(now[i]));
    }
    // After the swap, the working list is sorted and free of duplicates, which the walk below and
    // next step's binary search both need.
    now.swap(sortedRecords);
    sortedRecords.clear();
    using Phase = ContactPhase;
    using Event = ContactEvent;
    // Kept from step to step (nothing a handler does comes back here within the step).
    std::vector<Event>& events = contactEvents;
    events.clear();
    auto alive = [](const Ref<Collider>& c) { return Usable(c.Get()) && c->state; };
    auto oldIt = pairs.begin();
    auto newIt = now.begin();
    // Walks two sorted lists side by side. With last step's keys (1,2), (1,5) and this step's
    // (1,5), (2,3) it yields an exit for (1,2), a stay for (1,5) and an enter for (2,3).
    while (oldIt != pairs.end() || newIt != now.end()) {
        if (newIt == now.end() || (oldIt != pairs.end() && oldIt->key < newIt->key)) {
            // Ended: only when both colliders are still in the world with the serials of the pair.
            const PairKey& k = oldIt->key;
            const PairRecord& r = *oldIt;
            // A collider taken out and put back has a new serial, so an exit is not sent for its
            // former self.
            if (alive(r.a) && alive(r.b) && r.a->state->serial == k.first && r.b->state->serial == k.second)
                events.push_back({Phase::Exit, &r});
            ++oldIt;
        } else if (oldIt == pairs.end() || newIt->key < oldIt->key) {
            // Handles are needed from here on, because the calls below may destroy a collider
            // while its record is still in use.
            newIt->a.Reset(newIt->colliderA);
            newIt->b.Reset(newIt->colliderB);
            events.push_back({Phase::Enter, &*newIt});
            ++newIt;
        } else {
            // The same serials are the same colliders, alive since the sync.
            newIt->a = std::move(oldIt->a);
            newIt->b = std::move(oldIt->b);
            events.push_back({Phase::Stay, &*newIt});
            ++oldIt;
            ++newIt;
        }
    }
    // This step's pairs become the last step's; the last step's stay alive (in gathered) for the
    // exit records until the calls are done.
    pairs.swap(now);
    // Calls go through a copy of the handlers: a call may take a collider, and its cache, away.
    struct Receiver {
        Component* component;
        ITouchHandler* touch;
        IHitHandler* hit;
    };
    std::vector<Receiver> receivers;
    Collision collision;
    // The record pointers are still good after the swap above: swapping two vectors leaves their
    // elements where they are.
    for (const Event& event : events) {
        const Event e{event.phase, event.rec};
        // Both colliders are told, A first, each with the other as its partner.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? e.rec->a.Get() : e.rec->b.Get();
            Collider* other = side == 0 ? e.rec->b.Get() : e.rec->a.Get();
            // A side that an earlier call destroyed ends the pair, the second side included.
            if (!self || !other || !self->Owner()) break;
            bool collisionMade = false;
            SceneObject* objects[2] = {self->Owner(), nullptr};
            // Handlers on the rigid body's object hear of contacts of its colliders as well. When
            // both are the same object it is asked once, so nobody is called twice.
            if (Rigidbody* rb = self->AttachedRigidbody(); rb && rb->Owner() != self->Owner()) objects[1] = rb->Owner();
            for (int which = 0; which < 2 && objects[which]; ++which) {
                ContactHandlers unlisted;
                ColliderState* state = self->state.get();
                // The collider's own object and its body's object have a cache each, so switching
                // between them does not refill one again and again. A collider that lost its state
                // in an earlier call uses a temporary list.
                ContactHandlers& cache = !state ? unlisted : which == 0 ? state->ownHandlers : state->bodyHandlers;
                const ContactHandlers& found = cache.For(*objects[which]);
                // Most of the work is saved here: a pair nobody listens to gets no further.
                if (e.rec->trigger ? found.touch.empty() : found.hit.empty()) continue;
                // A call before may have destroyed either side (asked only where there is a call).
                if (!Usable(self) || !Usable(other)) break;
                receivers.clear();
                if (e.rec->trigger)
                    for (auto [component, handler] : found.touch) receivers.push_back({component, handler, nullptr});
                else
                    for (auto [component, handler] : found.hit) receivers.push_back({component, nullptr, handler});
                if (receivers.empty()) continue;
                // Filled in at most once per side, and only when somebody will receive it. Both
                // objects of the side see the same values.
                if (!e.rec->trigger && !collisionMade) {
                    collisionMade = true;
                    collision.collider = other;
                    collision.rigidbody = other->AttachedRigidbody();
                    // The record is written from A's view. If A moves at (0,-2,0) against a
                    // resting B, A's handlers get (0,-2,0) as relative velocity and B's get
                    // (0,2,0). Normals are turned too, so they point toward the side being told.
                    const float sign = side == 0 ? 1.0f : -1.0f;
                    collision.relativeVelocity = sign * (e.rec->velocityA - e.rec->velocityB);
                    collision.impulse = sign * e.rec->impulse;
                    collision.contacts.clear();
                    // On exit there are no current points. The velocity and impulse are those of
                    // the last step in which the two touched.
                    if (e.phase != Phase::Exit)
                        for (ContactPoint p : e.rec->points) {
                            p.normal *= sign;
                            collision.contacts.push_back(p);
                        }
                }
                for (const Receiver& r : receivers) {
                    // Asked before every call, since the one before may have destroyed this
                    // receiver or the other collider.
                    if (!Usable(r.component) || !Usable(other)) continue;
                    if (r.touch) {
                        Guarded("A touch handler", r.component, [&] {
                            if (e.phase == Phase::Enter) r.touch->OnTouchEnter(*other);
                            else if (e.phase == Phase::Stay) r.touch->OnTouchStay(*other);
                            else r.touch->OnTouchExit(*other);
                        });
                    } else {
                        Guarded("A hit handler", r.component, [&] {
                            if (e.phase == Phase::Enter) r.hit->OnHitEnter(collision);
                            else if (e.phase == Phase::Stay) r.hit->OnHitStay(collision);
                            else r.hit->OnHitExit(collision);
                        });
                    }
                }
            }
        }
    }
    // The events point into the records cleared next, so they go first. That also lets go of the
    // handles of last step's pairs.
    events.clear();
    gathered.clear();
}

// Lists the handlers of an object and lists them again only when the object or its components
// change. The reference returned is to this cache itself, so the next call may change it;
// DeliverContacts therefore copies the entries before calling any.
const ContactHandlers& PhysicsInternal::ContactHandlers::For(SceneObject& of) {
    // Versions are never given twice, so the same version is the same object with the same
    // components (no handle needs reading).
    if (seen == &of && version == of.ComponentsVersion()) return *this;
    seen = &of;
    version = of.ComponentsVersion();
    touch.clear();
    hit.clear();
    for (Component* component : of.Components()) {
        // A component that implements both interfaces goes into both lists and is used for trigger
        // and solid pairs alike.
        if (auto* t = dynamic_cast<ITouchHandler*>(component)) touch.emplace_back(component, t);
        if (auto* h = dynamic_cast<IHitHandler*>(component)) hit.emplace_back(component, h);
    }
    return *this;
}

namespace {

// Every hit of a ray that the mask and trigger rule accept (for RaycastAll).
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(btVector3 from, btVector3 to, int mask, bool triggers) : from(from), to(to), mask(mask), triggers(triggers) {}
    // A body always passes here, because its colliders may lie on different layers; the collider
    // actually hit is tested in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Link* link = LinkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!link) return false;
        if (link->collider) return Accepts(link->collider, mask, triggers);
        return link->body != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet marks the child number of a compound with a shape part of -1. Otherwise the index
        // is that of a triangle in a mesh and says nothing about the child.
        const int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : 0;
        ColliderState* c = ColliderOf(r.m_collisionObject, child);
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float length = (to - from).length();
        RaycastHit hit;
        hit.collider = c->collider;
        hit.sharedMaterial = c->collider->SharedMaterial();
        hit.point = Glm(from.lerp(to, r.m_hitFraction));
        hit.normal = glm::normalize(Glm(normal));
        hit.distance = r.m_hitFraction * length;
        hits.push_back(hit);
        // Leaving the fraction as it was keeps the ray at full length, so hits behind this one are
        // reported as well.
        return m_closestHitFraction;
    }
    btVector3 from, to;
    int mask;
    bool triggers;
    std::vector<RaycastHit> hits;
};

// The nearest surface a swept convex shape meets, facing against the motion.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(btVector3 motion, int mask, bool triggers, const ColliderState* skip, int layer, bool facing)
        : motion(motion), mask(mask), triggers(triggers), skip(skip), layer(layer), facing(facing) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Link* link = LinkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!link) return false;
        if (link->collider) {
            if (link->collider == skip || !Accepts(link->collider, mask, triggers)) return false;
            // The collider's own layer is checked against the mover's by the layer matrix, on top
            // of the mask.
            return layer < 0 || LayersCollide(layer, link->collider->layer);
        }
        return link->body != nullptr && (layer < 0 || LayersCollide(layer, link->body->layer));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : 0;
        ColliderState* c = ColliderOf(r.m_hitCollisionObject, child);
        if (c == skip || !Accepts(c, mask, triggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A normal of almost no length has no direction to judge or to normalise.
        if (normal.length2() < 1e-12f) return m_closestHitFraction;
        normal.normalize();
        // A surface the motion leaves (or one met at the very start of a query) does not stop it.
        if (facing && normal.dot(motion) > -1e-5f * motion.length()) return m_closestHitFraction;
        // For plain queries a surface the shape already touches at the start is passed over and
        // the sweep goes on to the next.
        if (!facing && r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // The second condition lets in a first hit at the very end of the path, whose fraction is
        // not below the starting 1.
        if (r.m_hitFraction < m_closestHitFraction || !hit.collider) {
            // Shortening the sweep spares Bullet anything further away.
            m_closestHitFraction = r.m_hitFraction;
            hit.fraction = r.m_hitFraction;
            hit.point = Glm(r.m_hitPointLocal);
            hit.normal = Glm(normal);
            hit.collider = c;
        }
        return m_closestHitFraction;
    }
    btVector3 motion;
    int mask;
    bool triggers;
    // The mover's own collider, which would otherwise stop it at once; null when there is none.
    const ColliderState* skip;
    // A negative value means that the layer matrix is not asked, as for queries that have only a
    // mask.
    int layer;
    // When set, surfaces must face the motion. Moving down, a floor with normal (0,1,0) stops it,
    // while a wall with normal (1,0,0) gives a product of 0 and is slid along.
    bool facing;
    SweepHit hit;
};

// Colliders a query object overlaps.
// A fixed buffer of colliders kept in the order they entered the world, each once: when it is
// full, a collider that entered later than every one kept is left out, an earlier one pushes the
// last one out. Nothing is allocated.
struct OverlapBuffer {
    std::span<Collider*> out;
    size_t count = 0;

    // Inserts by serial into the sorted part of the buffer. With room for three and serials 2, 5,
    // 9 kept, adding 4 moves 5 up over 9 and gives 2, 4, 5.
    void Add(const ColliderState* c) {
        if (out.empty()) return;
        size_t at = count;
        for (size_t i = 0; i < count; ++i) {
            const ColliderState* kept = ColliderState::Of(out[i]);
            // An entry that no longer has a state sorts behind everything else and is the first to
            // be pushed out.
            const uint64_t serial = kept ? kept->serial : UINT64_MAX;
            // Several contact points may name the same collider. As the serials rise, an equal one
            // is met before any larger one.
            if (serial == c->serial) return;
            if (serial > c->serial) {
                at = i;
                break;
            }
        }
        // Full, and the newcomer belongs after the last one kept.
        if (at >= out.size()) return;
        // The last slot that gets written: one past the kept entries while there is room,
        // otherwise the last of the buffer.
        const size_t last = std::min(count, out.size() - 1);
        for (size_t i = last; i > at; --i) out[i] = out[i - 1];
        out[at] = c->collider;
        if (count < out.size()) ++count;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* query, int mask, bool triggers, OverlapBuffer* buffer = nullptr)
        : query(query), mask(mask), triggers(triggers), buffer(buffer) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Link* link = LinkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!link) return false;
        if (link->collider) return Accepts(link->collider, mask, triggers);
        return link->body != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points slightly apart, and those are no overlap.
        if (cp.getDistance() > kTouchDistance) return 0;
        // Bullet may put the query object on either side, so the side of the thing found, and with
        // it the right child index, has to be worked out.
        const bool queryFirst = w0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = queryFirst ? w1 : w0;
        ColliderState* c = ColliderOf(other->getCollisionObject(), queryFirst ? index1 : index0);
        if (!Accepts(c, mask, triggers)) return 0;
        if (buffer) buffer->Add(c);
        else found.push_back(c);
        return 0;
    }
    const btCollisionObject* query;
    int mask;
    bool triggers;
    OverlapBuffer* buffer;
    std::vector<ColliderState*> found;
};

// Puts the colliders in the order they were added and drops repeats. Sorting first is needed
// because unique only removes neighbours. The result does not depend on the order in which Bullet
// found them.
std::vector<Collider*> Sorted(std::vector<ColliderState*> found) {
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderState* c : found) out.push_back(c->collider);
    return out;
}

} // namespace

// Moves a shape without turning it, for a mover that must obey the layer matrix and ignore
// triggers. The hit is written only when something is met.
bool PhysicsWorld::Impl::Sweep(const btConvexShape& shape, glm::vec3 from, glm::vec3 to, const ColliderState* skip,
                               int layer, SweepHit& hit) {
    SweepCallback cb(Bt(to - from), -1, false, skip, layer, true);
    const btQuaternion none(0, 0, 0, 1);
    dynamics.convexSweepTest(&shape, btTransform(none, Bt(from)), btTransform(none, Bt(to)), cb);
    if (!cb.hit.collider) return false;
    hit = cb.hit;
    return true;
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(World& world) : world(world), impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // The Bullet side goes while the rest of this object still exists, since Impl holds a
    // reference back to it.
    impl.reset();
    Worlds().erase(&world);
}

// Makes the physics of a world on first use. From then on it is stepped by the world's input phase
// without any further call.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    auto& worlds = Worlds();
    if (auto it = worlds.find(&world); it != worlds.end()) return *it->second;
    std::shared_ptr<PhysicsWorld> owned(new PhysicsWorld(world));
    worlds[&world] = owned.get();
    // The hook owns the physics, so it lives as long as the world's frame (after every object).
    // Fixed steps come in the input phase: after OnStarted, before OnFrame.
    world.AddHook(World::Phase::Input, [owned] { owned->FrameStep(); });
    return *owned;
}

// Null when there is no current world. Otherwise the physics is made if that world has none yet.
PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

bool PhysicsWorld::SetFixedDeltaTime(float seconds) {
    // A step of 0 would never use up the time in FrameStep and would be divided by in
    // InterpolationFactor.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Error("PhysicsWorld: a fixed step of " + std::to_string(seconds) + " s is refused; it stays " +
                   std::to_string(fixedDeltaTime));
        return false;
    }
    fixedDeltaTime = seconds;
    return true;
}

// At least one step has to be possible, or time would pass and nothing would ever move.
void PhysicsWorld::SetMaxStepsPerFrame(int steps) { maxStepsPerFrame = std::max(1, steps); }

glm::vec3 PhysicsWorld::Gravity() const { return impl->gravity; }

void PhysicsWorld::SetGravity(glm::vec3 value) {
    if (!Finite(value)) {
        Log::Error("PhysicsWorld: a gravity that is not finite is refused");
        return;
    }
    // Kept here as well, because SyncBody compares it with what each body was last given and wakes
    // the bodies it changes.
    impl->gravity = value;
    impl->dynamics.setGravity(Bt(value));
}

// How far the frame lies between the last step and the next: with steps of 0.02 s and 0.005 s left
// over it is 0.25. It is meant for blending the previous and current pose of a body.
float PhysicsWorld::InterpolationFactor() const {
    return static_cast<float>(std::clamp(accumulated / fixedDeltaTime, 0.0, 1.0));
}

float PhysicsWorld::CurrentDeltaTime() const {
    // Within a step the step's length counts, so the same code gives right results from a step
    // handler and from a frame.
    return inStep ? currentStep : static_cast<float>(world.GetTime().deltaTime);
}

void PhysicsWorld::FrameStep() {
    accumulated += world.GetTime().deltaTime;
    int steps = 0;
    // The small allowance runs a step that rounding has left a hair short, instead of putting it
    // off for a whole frame. The step length is read anew each time round, as a handler may change
    // it.
    while (accumulated + 1e-9 >= fixedDeltaTime && steps < maxStepsPerFrame) {
        accumulated -= fixedDeltaTime;
        RunStep(fixedDeltaTime);
        ++steps;
    }
    // A frame too long for the step limit drops what it could not run, so the game does not spiral.
    if (accumulated >= fixedDeltaTime) accumulated = std::fmod(accumulated, static_cast<double>(fixedDeltaTime));
    // The allowance above can take the rest slightly below 0.
    if (accumulated < 0.0) accumulated = 0.0;
}

// Runs one step of the given length at once. The time saved up by FrameStep is not touched, so it
// comes on top of the regular steps.
void PhysicsWorld::Simulate(float seconds) {
    // A step within a step would call the handlers again and change the contact lists while they
    // are being gone through.
    if (inStep) {
        Log::Error("PhysicsWorld::Simulate refused: a physics step is running");
        return;
    }
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Error("PhysicsWorld::Simulate refused: the step must be finite and above 0");
        return;
    }
    RunStep(seconds);
}

// One whole step. The handlers come first so that the forces and moves they make go into the sync,
// and contacts come last so that their handlers see the objects where the step has left them.
void PhysicsWorld::RunStep(float seconds) {
    inStep = true;
    currentStep = seconds;
    auto& registry = Steps();
    ++registry.walking;
    // Taken once: a handler constructed during the walk is added at the end and has its first call
    // in the next step.
    const size_t count = registry.list.size();
    for (size_t i = 0; i < count; ++i) {
        // This reference must not be used after the call below, which may add a handler and make
        // the vector move. What the call needs is copied out of it first.
        StepEntry& entry = registry.list[i];
        IPhysicsStep* handler = entry.handler;
        if (!handler) continue;
        // The cast cannot be done when the handler registers, because at that time the object
        // around the interface is still being constructed.
        if (!entry.found) {
            entry.behaviour = dynamic_cast<Behaviour*>(handler);
            entry.found = true;
        }
        Behaviour* behaviour = entry.behaviour;
        if (!behaviour || behaviour->GetWorld() != &world || !behaviour->IsActiveAndEnabled() || behaviour->IsDestroying())
            continue;
        Guarded("OnPhysicsStep", behaviour, [&] { handler->OnPhysicsStep(seconds); });
    }
    // Only the outermost walk may close the holes, since an outer one would lose its place.
    if (--registry.walking == 0 && registry.holes) {
        std::erase_if(registry.list, [](const StepEntry& e) { return !e.handler; });
        registry.holes = false;
    }
    impl->Sync();
    impl->triggerTouches.clear();
    // With 0 substeps Bullet takes the given time as one step, without its own splitting and
    // saving up of time.
    impl->dynamics.stepSimulation(seconds, 0, seconds);
    impl->WriteBack();
    // Triggers and static-looking colliders riding on moved bodies follow them before contacts count.
    impl->DeliverContacts();
    // No frame has this number, so the first query after the step syncs again and finds objects
    // that handlers have moved.
    lastSyncFrame = -1;
    ++stepCount;
    inStep = false;
}

// Syncs at most once a frame unless colliders or bodies were added or removed. A query after
// moving an object later in the same frame needs a call of SyncTransforms first to see it there.
void PhysicsWorld::SyncIfStale() {
    if (lastSyncFrame != world.GetTime().frameCount || impl->syncedStructure != impl->structureVersion) SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
    impl->Sync();
    impl->syncedStructure = impl->structureVersion;
    lastSyncFrame = world.GetTime().frameCount;
}

namespace {

// Shared check of the casts, which also brings the direction to length 1 in place, so that
// distances along it are world units. An infinite distance passes and is cut by the callers; NaN
// is refused.
bool CheckCast(const char* what, glm::vec3 origin, glm::vec3& direction, float maxDistance) {
    if (!Finite(origin) || !Finite(direction) || glm::dot(direction, direction) < 1e-12f || std::isnan(maxDistance)) {
        Log::Error(std::string("Physics.") + what + ": the origin, direction or distance is not usable; nothing is met");
        return false;
    }
    direction = glm::normalize(direction);
    // A distance of 0 or less meets nothing, but it is not reported as an error.
    return maxDistance > 0.0f;
}

// Rays longer than this are cut: Bullet works in single precision.
constexpr float kFar = 1e6f;

} // namespace

namespace {

// Broadphase leaves a segment of a ray passes through.
struct LeafCollector : btBroadphaseRayCallback {
    LeafCollector(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& out) : out(out) {
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // Bullet's tree walk multiplies by these inverses. A component of 0 gets a huge value
            // in place of a division by 0.
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // The length of the segment, which bounds the walk.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Only collects: the exact tests wait until the leaves have been sorted by distance.
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*>& out;
};

// Where a ray (origin o, unit direction d, local to a shape) enters it: distance and normal. A ray
// that starts inside does not meet it.
bool RayBox(glm::vec3 o, glm::vec3 d, glm::vec3 h, float& t, glm::vec3& n) {
    // Cuts the ray with the pair of planes of each axis and keeps the latest entry and the
    // earliest exit. From (-3,0,0) along +x into a box of half size 1, it enters at 2 and leaves
    // at 4, with the normal (-1,0,0).
    float enter = -INFINITY, leave = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Along this axis the ray never crosses the planes: either it lies between them for good
        // or it misses.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (axis < 0 || enter < 0.0f) return false;
    t = enter;
    n = glm::vec3(0.0f);
    // The face that was entered looks against the ray along that axis.
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float& t, glm::vec3& n) {
    const glm::vec3 oc = o - c;
    // The two terms of the quadratic for a unit direction. From (0,0,-5) along +z to a sphere of
    // radius 1 at the origin, b is -5 and cc is 24, the root is 1 and the hit is at 4.
    const float b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r;
    if (cc < 0.0f) return false; // inside
    const float disc = b * b - cc;
    // No real root is a miss; a positive b means that the sphere lies behind the start.
    if (disc < 0.0f || b > 0.0f) return false;
    t = -b - std::sqrt(disc);
    n = glm::normalize(o + d * t - c);
    return true;
}

// A capsule about a local axis: the cylinder between its cap centres at +-half, then the caps.
bool RayCapsule(glm::vec3 o, glm::vec3 d, int axis, float half, float r, float& t, glm::vec3& n) {
    glm::vec3 a(0.0f), b(0.0f);
    a[axis] = -half;
    b[axis] = half;
    // Inside: closer to the axis segment than the radius.
    const float along = std::clamp(o[axis], -half, half);
    glm::vec3 nearest(0.0f);
    nearest[axis] = along;
    if (glm::dot(o - nearest, o - nearest) < r * r) return false;
    bool met = false;
    float best = INFINITY;
    glm::vec3 bestN(0.0f);
    // The side: the ray and axis with the axis coordinate dropped.
    glm::vec3 o2 = o, d2 = d;
    o2[axis] = 0.0f;
    d2[axis] = 0.0f;
    // The squared length of the ray's part across the axis. It is near 0 for a ray along the
    // capsule, which can meet only the caps and would divide by 0 here.
    const float qa = glm::dot(d2, d2);
    if (qa > 1e-12f) {
        const float qb = glm::dot(o2, d2), qc = glm::dot(o2, o2) - r * r;
        const float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            // The smaller root, where the ray goes into the endless cylinder.
            const float s = (-qb - std::sqrt(disc)) / qa;
            const float y = o[axis] + d[axis] * s;
            // Beyond the ends of the cylinder part the hit belongs to a cap, if to anything.
            if (s >= 0.0f && y >= -half && y <= half) {
                met = true;
                best = s;
                bestN = glm::normalize(o2 + d2 * s);
            }
        }
    }
    // Whole spheres are tested. Their inner halves lie within the capsule, so a ray from outside
    // meets the real surface first and the smallest distance is right.
    for (const glm::vec3& cap : {a, b}) {
        float s;
        glm::vec3 capN;
        if (RaySphere(o, d, cap, r, s, capN) && s < best) {
            met = true;
            best = s;
            bestN = capN;
        }
    }
    if (!met) return false;
    t = best;
    n = bestN;
    return true;
}

// The nearest distance (below limit) at which a ray meets one shape placed at a transform.
bool RayShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& place, const btVector3& from,
              const btVector3& dir, float limit, float& t, glm::vec3& normal) {
    const btMatrix3x3& basis = place.getBasis();
    // The transposed basis undoes the rotation. No scale is in it, so distances in the shape's
    // space are those of the world.
    const glm::vec3 o = Glm(basis.transpose() * (from - place.getOrigin()));
    const glm::vec3 d = Glm(basis.transpose() * dir);
    glm::vec3 n(0.0f);
    bool met = false;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // The half size with margin is the box as it was asked for; the inner one used by
        // SphereDistance is smaller.
        met = RayBox(o, d, Glm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()), t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        met = RaySphere(o, d, glm::vec3(0.0f), static_cast<const btSphereShape*>(shape)->getRadius(), t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        met = RayCapsule(o, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(), t, n);
        break;
    }
    case EMPTY_SHAPE_PROXYTYPE:
        return false;
    default: {
        // Meshes and hulls: Bullet's own test.
        const btVector3 to = from + dir * limit;
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(object), shape, place, cb);
        if (!cb.hasHit()) return false;
        // Bullet gives a fraction of the segment handed to it, which is as long as the limit. The
        // limit must therefore be finite.
        t = cb.m_closestHitFraction * limit;
        normal = glm::normalize(Glm(cb.m_hitNormalWorld));
        return t <= limit;
    }
    }
    if (!met || t > limit) return false;
    // The normal was found in the shape's space and is turned back to the world.
    normal = Glm(basis * Bt(n));
    return true;
}

// Where a ray enters a box of world bounds (0 when it starts inside), or INFINITY.
float EnterBounds(const btVector3& from, const btVector3& dir, const btVector3& lo, const btVector3& hi) {
    // Starting from 0 makes a ray that begins inside the bounds enter at once, and drops bounds
    // that lie wholly behind, since their exit is then below the entry.
    float enter = 0.0f, leave = INFINITY;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-12f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return INFINITY;
            continue;
        }
        float a = (lo[i] - from[i]) / dir[i], b = (hi[i] - from[i]) / dir[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    return enter <= leave ? enter : INFINITY;
}

// The nearest hit: the ray is walked through the broadphase in segments of growing length, the
// leaves of each segment are tested nearest first, and the walk stops once a hit lies within the
// part walked. Bullet's own ray test walks the whole ray and sweeps every shape it meets.
bool NearestHit(PhysicsWorld::Impl& impl, glm::vec3 origin, glm::vec3 direction, float length, int mask, bool triggers,
                RaycastHit* out) {
    // The direction must have length 1 and the length must be finite, as CheckCast and the cut at
    // kFar provide.
    const btVector3 from = Bt(origin), dir = Bt(direction);
    // The world's buffers, kept from ray to ray: a ray allocates nothing once they have grown.
    std::vector<const btCollisionObject*>& leaves = impl.rayLeaves;
    // What has been looked at so far. A large object turns up in several segments but needs one
    // test, because it is tested against the whole ray and not just the segment.
    std::vector<const btCollisionObject*>& tested = impl.rayTested;
    std::vector<PhysicsWorld::Impl::RayCandidate>& order = impl.rayOrder;
    using Candidate = PhysicsWorld::Impl::RayCandidate;
    tested.clear();
    float best = INFINITY;
    glm::vec3 bestNormal(0.0f);
    ColliderState* bestCollider = nullptr;
    // The segments are 8, 64, 512 and so on long, so they start at 0, 8, 72 and 584. Near hits are
    // found cheaply and a long ray still takes few rounds.
    float start = 0.0f, segment = 8.0f;
    while (start < length) {
        const float end = std::min(length, start + segment);
        // Segments overlap a little: the broadphase's test is strict, and a flat box lying exactly
        // on a boundary would be missed by both neighbours.
        const float first = std::max(0.0f, start - 0.01f);
        leaves.clear();
        LeafCollector collect(from + dir * first, from + dir * end, leaves);
        impl.broadphase.rayTest(from + dir * first, from + dir * end, collect);
        order.clear();
        for (const btCollisionObject* o : leaves) {
            if (std::find(tested.begin(), tested.end(), o) != tested.end()) continue;
            tested.push_back(o);
            const Link* link = LinkOf(o);
            if (!link || (link->collider && !Accepts(link->collider, mask, triggers))) continue;
            const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            // The bounds are entered no later than the shape within them, so this is a lower limit
            // for the distance of the hit.
            const float enter = EnterBounds(from, dir, proxy->m_aabbMin, proxy->m_aabbMax);
            if (enter <= length) order.push_back({enter, o});
        }
        std::sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) { return a.enter < b.enter; });
        for (const Candidate& c : order) {
            // Sorted by entry, so neither this one nor those after it can be nearer than the best
            // hit.
            if (c.enter > best) break;
            const Link* link = LinkOf(c.object);
            auto test = [&](ColliderState* collider, const btCollisionShape* shape, const btTransform& place) {
                if (!Accepts(collider, mask, triggers)) return;
                float t;
                glm::vec3 n;
                // The best distance so far serves as the limit, so that further shapes fail early.
                if (RayShape(c.object, shape, place, from, dir, std::min(best, length), t, n) && t < best) {
                    best = t;
                    bestNormal = n;
                    bestCollider = collider;
                }
            };
            if (link->collider) {
                test(link->collider, c.object->getCollisionShape(), c.object->getWorldTransform());
                continue;
            }
            const BodyState* body = link->body;
            const btCollisionShape* shape = c.object->getCollisionShape();
            if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
                const auto* compound = static_cast<const btCompoundShape*>(shape);
                // Bounded by both counts, so that a shape without a matching collider is not
                // reached.
                for (int i = 0; i < compound->getNumChildShapes() && static_cast<size_t>(i) < body->children.size(); ++i)
                    test(body->children[static_cast<size_t>(i)], compound->getChildShape(i),
                         c.object->getWorldTransform() * compound->getChildTransform(i));
            } else if (!body->children.empty()) {
                // The body uses its one collider's shape directly, and its transform already
                // includes the offset of that shape.
                test(body->children.front(), shape, c.object->getWorldTransform());
            }
        }
        // A hit past the end of this segment is not final: something not yet collected might be
        // nearer, so the walk goes on.
        if (bestCollider && best <= end) break;
        start = end;
        segment *= 8.0f;
    }
    if (!bestCollider) return false;
    // Callers that only want to know whether something was hit pass null.
    if (out) {
        out->collider = bestCollider->collider;
        out->sharedMaterial = bestCollider->collider->SharedMaterial();
        out->point = origin + direction * best;
        out->normal = glm::normalize(bestNormal);
        out->distance = best;
    }
    return true;
}

} // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    if (!CheckCast("Raycast", origin, direction, maxDistance)) return false;
    SyncIfStale();
    return NearestHit(*impl, origin, direction, std::min(maxDistance, kFar), layerMask, HitsTriggers(triggers), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    if (!CheckCast("RaycastAll", origin, direction, maxDistance)) return {};
    SyncIfStale();
    // The end is cut so that it stays finite even for an infinite distance; the fractions of the
    // hits refer to this shortened ray.
    const btVector3 from = Bt(origin), to = Bt(origin + direction * std::min(maxDistance, kFar));
    RayCallback cb(from, to, layerMask, HitsTriggers(triggers));
    impl->dynamics.rayTest(from, to, cb);
    // Hits at equal distance keep the order in which Bullet reported them.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
    if (!CheckCast("SphereCast", origin, direction, maxDistance)) return false;
    if (!std::isfinite(radius) || radius <= 0.0f) {
        Log::Error("Physics.SphereCast: the radius must be finite and above 0; nothing is met");
        return false;
    }
    SyncIfStale();
    // The cut length is used for the end point and again to turn the hit fraction into a distance,
    // so the two must match.
    const float length = std::min(maxDistance, kFar);
    btSphereShape sphere(radius);
    // Layer -1 leaves the layer matrix out, so the mask alone decides. Facing is off: what the
    // sphere touches at its start is skipped.
    SweepCallback cb(Bt(direction), layerMask, HitsTriggers(triggers), nullptr, -1, false);
    const btQuaternion none(0, 0, 0, 1);
    impl->dynamics.convexSweepTest(&sphere, btTransform(none, Bt(origin)), btTransform(none, Bt(origin + direction * length)), cb);
    if (!cb.hit.collider) return false;
    if (hit) {
        hit->collider = cb.hit.collider->collider;
        hit->sharedMaterial = cb.hit.collider->collider->SharedMaterial();
        hit->point = cb.hit.point;
        hit->normal = cb.hit.normal;
        // How far the sphere's centre has travelled, not how far the point of contact is from the
        // origin.
        hit->distance = cb.hit.fraction * length;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics.OverlapSphere: the centre or radius is not usable; nothing is met");
        return {};
    }
    SyncIfStale();
    // A radius of 0 is allowed and asks about a point; the tiny sphere gives Bullet a proper shape
    // to test.
    btSphereShape sphere(std::max(radius, 1e-5f));
    // The query object lives on the stack and is never added to the world, so it leaves no trace
    // in the pairs or contacts.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), Bt(center)));
    OverlapCallback cb(&query, layerMask, HitsTriggers(triggers));
    impl->dynamics.contactTest(&query, cb);
    return Sorted(std::move(cb.found));
}

// Fills the caller's array in place of returning a vector and gives the number written. If more
// colliders overlap than fit, those added to the world earliest are kept.
int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask,
                                QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics.OverlapSphereNonAlloc: the centre or radius is not usable; nothing is met");
        return 0;
    }
    SyncIfStale();
    btSphereShape sphere(std::max(radius, 1e-5f));
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), Bt(center)));
    OverlapBuffer buffer{results};
    OverlapCallback cb(&query, layerMask, HitsTriggers(triggers), &buffer);
    impl->dynamics.contactTest(&query, cb);
    return static_cast<int>(buffer.count);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                                int layerMask, QueryTriggerInteraction triggers) {
    // A quaternion of almost no length cannot be normalised to a rotation.
    if (!Finite(center) || !Finite(halfExtents) || !std::isfinite(orientation.w) || glm::dot(orientation, orientation) < 1e-12f) {
        Log::Error("Physics.OverlapBox: the centre, size or orientation is not usable; nothing is met");
        return {};
    }
    SyncIfStale();
    // Signs are dropped and a flat side gets a tiny thickness, so a box of half size (1,0,1) still
    // works as a plate.
    btBoxShape box(Bt(glm::max(glm::abs(halfExtents), glm::vec3(1e-5f))));
    btCollisionObject query;
    query.setCollisionShape(&box);
    query.setWorldTransform(ToBt(center, glm::normalize(orientation)));
    OverlapCallback cb(&query, layerMask, HitsTriggers(triggers));
    impl->dynamics.contactTest(&query, cb);
    return Sorted(std::move(cb.found));
}

// Counts the colliders that take part: with an object of their own in the world, or attached to a
// body. One that is registered but not yet synced is not counted.
size_t PhysicsWorld::ColliderCount() const {
    return static_cast<size_t>(std::count_if(impl->colliders.begin(), impl->colliders.end(),
                                             [](const ColliderState* c) { return c->inWorld || c->body; }));
}

// A body counts once it has been added to Bullet, so a new one shows up after the next sync.
size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(
        std::count_if(impl->bodies.begin(), impl->bodies.end(), [](const BodyState* b) { return b->inWorld; }));
}

// ---- RaycastHit ----

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
// A hit that met nothing has no collider and gives null here.
SceneObject* RaycastHit::GetObject() const { return collider ? collider->Owner() : nullptr; }

} // namespace Engine
