/*
 * Turns a component's two text keys into a shared mesh and remembers the outcome. Get compares the
 * keys with those of its last lookup, so keys rewritten through DeclareFields are noticed without
 * a notification; Set goes the other way and derives the keys from a mesh.
 */
#include "engine/render/MeshReference.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Engine {

std::shared_ptr<const Mesh> MeshReference::Get(const Component& owner) const {
    // A failed lookup is remembered too: null comes back without another load or error line until
    // a key changes.
    if (resolved && resolvedPrimitive == primitive && resolvedPath == path) return mesh;
    resolved = true;
    resolvedPrimitive = primitive;
    resolvedPath = path;
    mesh.reset();
    const std::string* type = ComponentRegistry::NameOf(owner);
    const std::string where = (type ? *type : std::string("Mesh")) + " on '" +
                              (owner.Owner() ? owner.Owner()->Path() : std::string()) + "'";
    if (!primitive.empty()) {
        if (!path.empty())
            Log::Error(where + ": names both the primitive '" + primitive + "' and the mesh '" + path +
                       "'; the primitive is shown");
        if (auto shape = EnumNames<PrimitiveType>::ParseIgnoreCase(primitive)) mesh = Mesh::Create(*shape);
        else Log::Error(where + ": '" + primitive + "' is no primitive (Cube, Sphere, Capsule, Cylinder, Plane, Quad)");
    } else if (!path.empty()) {
        mesh = Mesh::Load(path);
        if (!mesh) Log::Error(where + ": its mesh '" + path + "' cannot be loaded; it shows nothing");
    }
    return mesh;
}

void MeshReference::Set(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    primitive.clear();
    path.clear();
    if (mesh && mesh->Primitive()) primitive = ToString(*mesh->Primitive());
    else if (mesh) path = mesh->ResourcePath();
    // Marks the keys as already looked up. Otherwise the next Get would discard a mesh made in
    // code, whose keys are both empty.
    resolved = true;
    resolvedPrimitive = primitive;
    resolvedPath = path;
}

} // namespace Engine
