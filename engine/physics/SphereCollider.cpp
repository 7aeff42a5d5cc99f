/*
 * Describes a sphere to the physics code as a plain shape value, and adds ready-made trigger
 * spheres to objects at run time.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <cmath>

namespace Engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = Center();
    s.radius = radius;
    return s;
}

void SphereCollider::DeclareFields(FieldVisitor& v) {
    Collider::DeclareFields(v);
    QORV_FIELD(v, radius);
}

SphereCollider* SphereCollider::AddTrigger(SceneObject& object, glm::vec3 center, float radius) {
    // NaN is not below 0, hence the separate finite test. Refusing before AddComponent leaves the
    // object unchanged; a radius of exactly 0 passes.
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Error("SphereCollider.AddTrigger: the radius is not usable; no trigger is added", &object);
        return nullptr;
    }
    auto* sphere = object.AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetCenter(center);
    sphere->SetRadius(radius);
    return sphere;
}

} // namespace Engine
