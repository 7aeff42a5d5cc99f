#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshReference.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Draws a mesh bound to bones: scene objects of its unit's skeleton, kept as weak handles (a
/// destroyed bone reads as absent), and the root bone the skeleton hangs from. The view draws the
/// mesh unskinned at the root bone (at its own object without one).
///
/// Designer fields: materials, primitive, mesh (see MeshReference), bones (list of references),
/// rootBone (a reference).
class SkinnedMeshRenderer : public Renderer {
public:
    /// The mesh (shared with every other user of it), or nullptr.
    std::shared_ptr<const Mesh> SharedMesh() const { return mesh.Get(*this); }
    void SetSharedMesh(std::shared_ptr<const Mesh> value) { mesh.Set(std::move(value)); }
    /// The bones in the mesh's order; a destroyed or unset bone is an empty handle.
    const std::vector<Ref<SceneObject>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<SceneObject>> value) { bones = std::move(value); }
    /// The root bone, or nullptr (unset or destroyed).
    SceneObject* RootBone() const { return rootBone.Get(); }
    void SetRootBone(SceneObject* value) { rootBone.Reset(value); }

    std::shared_ptr<const Mesh> DrawnMesh() const override { return SharedMesh(); }
    /// The root bone's matrix, else the object's.
    glm::mat4 DrawMatrix() const override;

    void DeclareFields(FieldVisitor& v) {
        Renderer::DeclareFields(v);
        mesh.DeclareFields(v);
        QORV_FIELD(v, bones);
        QORV_FIELD(v, rootBone);
    }

private:
    MeshReference mesh;
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;
};

} // namespace Engine
