#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshReference.h"

#include <memory>
#include <string>

namespace Engine {

/// Holds the mesh a MeshRenderer of the same object shows.
///
/// Designer fields: primitive, mesh (see MeshReference).
class MeshFilter : public Component {
public:
    /// The mesh shown (shared with every other user of it), or nullptr.
    std::shared_ptr<const Mesh> SharedMesh() const { return mesh.Get(*this); }
    void SetSharedMesh(std::shared_ptr<const Mesh> value) { mesh.Set(std::move(value)); }

    void DeclareFields(FieldVisitor& v) { mesh.DeclareFields(v); }

private:
    MeshReference mesh;
};

} // namespace Engine
