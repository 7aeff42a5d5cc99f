#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/navigation/INavGeometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsMaterialReference.h"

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

} // namespace Engine
