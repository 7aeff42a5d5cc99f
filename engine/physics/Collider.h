#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/navigation/INavGeometry.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Rigidbody;
class PhysicsWorld;
namespace PhysicsInternal {
struct ColliderState;
}

/// The shape a collider gives the physics world, in its object's local space before scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    /// Offset of the shape from its object's origin (local, scaled with the object).
    glm::vec3 center{0.0f};
    /// Box: full size per axis.
    glm::vec3 size{1.0f};
    /// Sphere and capsule radius.
    float radius = 0.5f;
    /// Capsule: full height, caps included (at least twice the radius).
    float height = 2.0f;
    /// Capsule axis: 0 x, 1 y, 2 z.
    int direction = 1;
    /// Mesh: vertices, three indices a triangle, and whether the hull stands for it.
    const std::vector<glm::vec3>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
    bool convex = false;
};

/// A physics shape on a scene object. Without a rigid body on its object or an ancestor it is
/// static: it follows its object wherever code puts it. Under a rigid body it is part of that
/// body. A trigger is passed through, and tells ITouchHandler components of what touches it.
/// A solid collider is also geometry for the navigation bake (INavGeometry).
/// It is in the physics world while it is enabled and its object is active; the moment its object
/// or itself is asked to be destroyed it leaves: queries skip it and no contact names it.
class Collider : public Behaviour, public INavGeometry {
public:
    Collider();
    ~Collider() override;

    /// Passed through instead of collided with.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    /// Offset of the shape from its object's origin (local).
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value) { center = value; }
    /// The shared material (compared by identity), or nullptr.
    PhysicsMaterial* SharedMaterial() const { return material.Get(); }
    void SetSharedMaterial(PhysicsMaterial* value) { material.Set(value); }

    /// The enabled rigid body this collider is part of (its object's or the nearest ancestor's), or
    /// nullptr for a static collider or a trigger without one.
    Rigidbody* AttachedRigidbody() const;

    /// The shape as the physics world builds it.
    virtual ColliderShape Shape() const = 0;
    /// Appends the shape's surface in world space, three corners a triangle, wound so that the
    /// front faces outward (counter-clockwise seen from outside). Spheres and capsules come as
    /// small tessellations. Works whether or not the collider is in a physics world.
    void AppendTriangles(std::vector<glm::vec3>& out) const override;
    /// The navigation bake takes solid colliders as ground and obstacles; triggers are passed through.
    bool InNavBake() const override { return !isTrigger; }

    void DeclareFields(FieldVisitor& v);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsInternal::ColliderState;
    friend class CharacterController;
    bool isTrigger = false;
    glm::vec3 center{0.0f};
    PhysicsMaterialReference material;
    // The physics world's record of this collider while it is in the world.
    std::unique_ptr<PhysicsInternal::ColliderState> state;
};

/// A box of a size (full extents) about its centre.
class BoxCollider : public Collider {
public:
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value) { size = value; }
    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    glm::vec3 size{1.0f};
};

/// A sphere of a radius about its centre (scaled by the largest axis of its object's scale).
class SphereCollider : public Collider {
public:
    /// A trigger sphere added to an object at run time, with its centre (local) and radius; it is
    /// in the world from the next query or step, and a radius set later is taken there too. A
    /// radius that is not finite or below 0 is refused (error line) and nullptr given.
    static SphereCollider* AddTrigger(SceneObject& object, glm::vec3 center, float radius);

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    float radius = 0.5f;
};

/// A capsule along an axis (direction 0 x, 1 y, 2 z) of a full height, caps included.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    int Direction() const { return direction; }
    void SetDirection(int value) { direction = value; }
    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

/// A triangle mesh given as vertices (local) and three indices a triangle. A static mesh collides
/// as its triangles; on a rigid body, or with convex set, it collides as the hull of its vertices.
/// Indices out of range are reported once per change and left out.
class MeshCollider : public Collider {
public:
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    /// Replaces the mesh.
    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles);
    bool Convex() const { return convex; }
    void SetConvex(bool value) { convex = value; }
    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    bool convex = false;
};

} // namespace Engine
