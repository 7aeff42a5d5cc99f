#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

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

} // namespace Engine
