#pragma once

#include "engine/Fields.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {

class Component;

/// A designer field naming a mesh, written as two keys of its component: "primitive" names a
/// built-in shape by its type name ("Cube"), "mesh" a mesh file by its resources path
/// ("Custom/Meshes/head_03"). Both empty name none; both set is reported and the primitive taken.
/// The mesh is looked up at the first Get after the keys changed; a missing one is reported once.
class MeshReference {
public:
    /// The mesh, or nullptr. owner names the component in error lines.
    std::shared_ptr<const Mesh> Get(const Component& owner) const;
    /// Refers to a mesh at hand (nullptr: none); its primitive type or resources path is kept for
    /// writing, a mesh made in code writes neither.
    void Set(std::shared_ptr<const Mesh> value);
    const std::string& PrimitiveName() const { return primitive; }
    const std::string& Path() const { return path; }

    /// Declares the two keys on the component's visitor.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, primitive);
        v.Field("mesh", path);
    }

private:
    std::string primitive;
    std::string path;
    mutable std::shared_ptr<const Mesh> mesh;
    mutable bool resolved = false;
    mutable std::string resolvedPrimitive;
    mutable std::string resolvedPath;
};

} // namespace Engine
