/*
 * Describes a box to the physics world from its stored size and the inherited centre, before
 * object scale.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = Center();
    s.size = size;
    return s;
}

void BoxCollider::DeclareFields(FieldVisitor& v) {
    Collider::DeclareFields(v);
    QORV_FIELD(v, size);
}

} // namespace Engine
