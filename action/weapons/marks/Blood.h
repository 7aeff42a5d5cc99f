#pragma once

#include "action/weapons/highlight/TextureVariant.h"

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Qorv {

/// A blood mark: each time its object becomes active it takes a random texture set of variants
/// and bends its mesh onto the surfaces below (a ray of distance down from every vertex, against
/// mask, lifted by height). A vertex without ground under it removes the mark ("Hit is null!").
/// The mark bends its own copy of the mesh, never the shared one. Each variant is a set of textures
/// (TextureVariant) applied to the renderer's own material. Designer fields: "renderer", "meshFilter", "variants", "distance", "height", "mask".
class Blood : public SceneBehaviourBase {
public:
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    std::vector<TextureVariant> variants;
    float distance = 1.0f;
    float height = 0.03f;
    Engine::LayerMask mask;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, renderer);
        QORV_FIELD(v, meshFilter);
        QORV_FIELD(v, variants);
        QORV_FIELD(v, distance);
        QORV_FIELD(v, height);
        QORV_FIELD(v, mask);
    }

    /// Puts back the vertices saved at the last placement (nothing without a mesh filter or a save).
    void Reset();
    /// The mesh being bent, or nullptr before the first placement.
    const Engine::Mesh* BentMesh() const { return mesh.get(); }

protected:
    void OnEnabled() override;

private:
    void Place();

    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<glm::vec3> defaultVertices;
};

} // namespace Qorv
