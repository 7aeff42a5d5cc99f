#pragma once

#include "action/weapons/contracts/ColliderType.h"
#include "action/weapons/contracts/IHPSystemProcessor.h"
#include "engine/Fields.h"
#include "engine/physics/Collider.h"

#include <string>
#include <utility>

namespace Qorv {

/// The damage multiplier of one collider of a unit. Designer fields: "name", "collider", "multiplier".
class ColliderDependence {
public:
    std::string name;
    Engine::Ref<Engine::Collider> collider;
    float multiplier = 1.0f;
    ColliderType type = ColliderType::None;

    ColliderDependence() = default;
    ColliderDependence(std::string name, Engine::Collider* collider, float multiplier)
        : name(std::move(name)), collider(collider), multiplier(multiplier) {}

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, collider);
        QORV_FIELD(v, multiplier);
    }
    ColliderType Type() const { return type; }
    Engine::Collider* Collider() const { return collider.Get(); }
    /// multiplier for its own collider, else 1.
    float GetMultiplier(const Engine::Collider* other) const;
};

} // namespace Qorv
