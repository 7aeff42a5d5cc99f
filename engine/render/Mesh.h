#pragma once

#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/render/Bounds.h"
#include "engine/render/PrimitiveType.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Triangles in the local space of an object: vertices, one normal a vertex (or none), and three
/// vertex indices a triangle, with the box that holds every vertex. Meshes are shared between the
/// renderers and filters that show them, so the shared ones are handed out as const: make a copy
/// to change one.
///
/// A mesh file is a JSON object under the asset root named by its resources path plus ".mesh.json"
/// ("Custom/Meshes/head_03" names "Custom/Meshes/head_03.mesh.json"):
///
///   {"name": "head_03", "vertices": [[0.0, 0.0, 0.0], ...], "normals": [[0.0, 1.0, 0.0], ...],
///    "triangles": [0, 1, 2, ...]}
///
/// "name" defaults to the file's name, "normals" may be left out (they are computed).
class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    /// The mesh's name (a primitive's is its type's, a loaded one's its file's or the name it gives).
    std::string Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The resources path it was loaded from; empty for a primitive or a mesh made in code.
    const std::string& ResourcePath() const { return resourcePath; }
    /// The primitive it is, or nullopt for any other mesh.
    std::optional<PrimitiveType> Primitive() const { return primitive; }

    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    /// Three vertex indices a triangle.
    const std::vector<uint32_t>& Triangles() const { return triangles; }
    /// Number of triangles.
    size_t TriangleCount() const { return triangles.size() / 3; }

    /// Replaces the vertices; the bounds follow. Normals of another count are dropped, and so are
    /// triangles that name a vertex no longer there (with an error line).
    void SetVertices(std::vector<glm::vec3> value);
    /// Replaces the normals: one a vertex, or none. Another count is refused (error line, false).
    bool SetNormals(std::vector<glm::vec3> value);
    /// Replaces the triangles. A count that is not a multiple of three or an index past the
    /// vertices is refused (error line, false) and the triangles stay as they were.
    bool SetTriangles(std::vector<uint32_t> value);
    /// Sets every vertex's normal to the mean of the normals of the triangles that use it.
    void RecalculateNormals();

    /// The box holding every vertex in local space (empty at the origin for a mesh without any).
    const Bounds& LocalBounds() const { return bounds; }

    /// The shared mesh of a built-in shape (made once, then the same object each time).
    static std::shared_ptr<const Mesh> Create(PrimitiveType type);
    /// The shared mesh at a resources path, read at its first request (later requests give the same
    /// object). A missing file, a refused path or a file that is not a valid mesh gives nullptr
    /// after an error line naming the path; a missing one is looked for again next time.
    static std::shared_ptr<const Mesh> Load(std::string_view resourcePath);
    /// File name ending of mesh files.
    static constexpr std::string_view FileExtension = ".mesh.json";

private:
    void UpdateBounds();
    // The mesh of a mesh file's document, or nullptr (with an error line).
    static std::shared_ptr<const Mesh> Read(const ValueDict& document, const std::string& file,
                                            std::string_view resourcePath);

    std::string name;
    std::string resourcePath;
    std::optional<PrimitiveType> primitive;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> triangles;
    Bounds bounds;
};

} // namespace Engine
