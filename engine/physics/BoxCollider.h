#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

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

} // namespace Engine
