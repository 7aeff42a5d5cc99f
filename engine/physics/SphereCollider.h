#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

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

} // namespace Engine
