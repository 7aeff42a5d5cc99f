#pragma once

#include "core/types/HitType.h"
#include "engine/Fields.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A row of the impact table: the effect a kind of hit shows on a surface of a material.
/// Designer fields: "name" (a label), "material" ({"path": ...}), "hit", "id".
class MaterialBinder {
public:
    std::string name;
    Engine::PhysicsMaterialReference material;
    HitType hit = HitType::Bullet;
    /// The effect id.
    int32_t id = 0;

    int32_t ID() const { return id; }
    const std::string& Name() const { return name; }
    /// The material, or nullptr when none is named or its file is missing.
    Engine::PhysicsMaterial* Material() const { return material.Get(); }
    HitType Hit() const { return hit; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, material);
        QORV_FIELD(v, hit);
        QORV_FIELD(v, id);
    }
};

} // namespace Qorv
