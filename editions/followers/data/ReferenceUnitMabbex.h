#pragma once

#include "editions/followers/data/ReferenceObjectMabbex.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/AssetReference.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Qorv::MABBEX {

/// A unit skin (ReferenceType::Units): the meshes and material that dress a band unit. A mesh
/// field names a built-in shape by its type name ("Capsule") or a mesh file by its resources path.
/// Designer fields after the base's: "mesh" (the normal mesh), "meshHQ" (the high quality one, on
/// the shop page), "meshNA" (the static one, on gift podiums), "material", "isNeutral" (the
/// walkers' skin). JSON keys after the base's: "isNeutral".
class ReferenceUnitMabbex : public ReferenceObjectMabbex {
public:
    std::shared_ptr<const Engine::Mesh> Mesh() const;
    std::shared_ptr<const Engine::Mesh> MeshHQ() const;
    std::shared_ptr<const Engine::Mesh> MeshNA() const;
    std::shared_ptr<Engine::Material> Material() const { return material.Get(); }
    bool IsNeutral() const { return isNeutral; }

    void SetMeshes(std::string normal, std::string high, std::string podium);
    void SetMaterial(std::shared_ptr<Engine::Material> value) { material.Set(std::move(value)); }
    void SetIsNeutral(bool value) { isNeutral = value; }

    /// A skinned mesh renderer slot callers may use to keep the renderer showing the skin.
    Engine::SkinnedMeshRenderer* Skin() const { return skin.Get(); }
    void SetSkin(Engine::SkinnedMeshRenderer* value);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

private:
    std::string mesh;
    std::string meshHQ;
    std::string meshNA;
    Engine::MaterialReference material;
    bool isNeutral = false;
    // Not designer data.
    Engine::Ref<Engine::SkinnedMeshRenderer> skin;
};

/// The mesh a skin's mesh field names: a built-in shape by its type name, else the mesh file at
/// that resources path; nullptr for an empty text or a mesh that cannot be read (reported by its
/// loader).
std::shared_ptr<const Engine::Mesh> SkinMesh(const std::string& name);

} // namespace Qorv::MABBEX
