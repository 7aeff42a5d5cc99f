/*
 * Passes radius, height and axis on exactly as stored; limits such as a valid axis are applied
 * where the shape is read.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = Center();
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

void CapsuleCollider::DeclareFields(FieldVisitor& v) {
    Collider::DeclareFields(v);
    QORV_FIELD(v, radius);
    QORV_FIELD(v, height);
    QORV_FIELD(v, direction);
}

} // namespace Engine
