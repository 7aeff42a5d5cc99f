/*
 * Builds the built-in shapes, reads mesh files and guards the consistency of a mesh's arrays.
 * Build gathers quads and turned profiles in a Builder, while Read checks a file's document; both
 * then fill a Mesh through its setters. Vertices have to be set first, because SetNormals compares
 * against their count and SetTriangles checks each index against them. Create keeps one mesh per
 * shape, and Load hands a cache keyed by path to the shared JSON loader.
 */
#include "engine/render/Mesh.h"

#include "engine/render/PrimitiveType.h"

#include "engine/render/AssetFile.h"
#include "engine/Fields.h"
#include "engine/Log.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <filesystem>
#include <map>

namespace Engine {

namespace {

// Segments around the Y axis and rings from pole to pole of the round primitives: enough for a
// flat-shaded shape to read as round, few enough to cost nothing.
constexpr int kSegments = 16;
// Must stay even, because AddHemisphere gives half of the rings to each half sphere.
constexpr int kRings = 8;

// A point of a profile turned about the Y axis: its distance from the axis, its height, and its
// normal in the profile's plane (outwards, up).
struct ProfilePoint {
    float radius;
    float y;
    // Stored beside the position so that two points at the same place can carry different normals,
    // which is how the cylinder gets a sharp rim.
    float normalOut;
    float normalUp;
};

// Collects shapes into one set of arrays. Each Add call offsets its indices by the vertices
// already present, so several shapes can be combined, and vertices and normals grow in step.
class Builder {
public:
    // A rectangle centred on centre spanned by the half axes u and v; it faces cross(u, v).
    void AddQuad(glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
        // The half axes must be neither zero nor parallel, or there is no direction to normalise.
        const glm::vec3 normal = glm::normalize(glm::cross(u, v));
        const auto first = static_cast<uint32_t>(vertices.size());
        // The corners run around the rectangle so that the winding agrees with the normal. They
        // are not shared with other quads: a cube has 24 vertices, and its edges stay sharp.
        for (glm::vec3 corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v}) {
            vertices.push_back(corner);
            normals.push_back(normal);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // Turns a profile, listed from the top down, about the Y axis.
    void AddLathe(const std::vector<ProfilePoint>& profile) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const ProfilePoint& p : profile)
            for (int s = 0; s < kSegments; ++s) {
                // Sixteen segments step by 22.5 degrees, so s = 4 lies on the +Z side. The full
                // turn gets no vertices of its own.
                const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
                const float c = std::cos(angle), sn = std::sin(angle);
                vertices.emplace_back(p.radius * c, p.y, p.radius * sn);
                normals.push_back(glm::normalize(glm::vec3(p.normalOut * c, p.normalUp, p.normalOut * sn)));
            }
        // The modulo closes the ring: segment 16 of ring 2 gives first + 32, the same vertex as
        // segment 0.
        const auto index = [&](size_t ring, int segment) {
            return first + static_cast<uint32_t>(ring * kSegments + static_cast<size_t>(segment % kSegments));
        };
        for (size_t ring = 0; ring + 1 < profile.size(); ++ring)
            for (int s = 0; s < kSegments; ++s) {
                // a and b lie on the upper ring, c and d below them. With the profile listed from
                // the top down this winds outwards; listed from the bottom up, the faces would
                // turn inwards.
                const uint32_t a = index(ring, s), b = index(ring, s + 1), c = index(ring + 1, s + 1),
                               d = index(ring + 1, s);
                AddTriangle(a, b, c);
                AddTriangle(a, c, d);
            }
    }

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> triangles;

private:
    // Leaves out triangles of no area (at the poles, and where a rim turns from side to cap).
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        // At the top pole a and b coincide, so only the second triangle of the pair is kept; at
        // the bottom pole c and d coincide and only the first is. The vertices stay in either
        // case, so the ring indexing still holds.
        const glm::vec3 area = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(area, area) < 1e-12f) return;
        triangles.insert(triangles.end(), {a, b, c});
    }
};

// A half sphere's rings from its pole to its equator (top) or from its equator to its pole.
void AddHemisphere(std::vector<ProfilePoint>& profile, float radius, float centreY, bool top) {
    const int rings = kRings / 2;
    for (int i = 0; i <= rings; ++i) {
        // Runs from 0 to 0.5 for the top half and from 0.5 to 1 for the bottom one. At i = 2 the
        // top has t = 0.25, latitude 45 degrees, and the bottom t = 0.75, latitude -45 degrees.
        const float t = static_cast<float>(top ? i : rings + i) / kRings;
        const float latitude = glm::half_pi<float>() - glm::pi<float>() * t;
        const float out = std::cos(latitude), up = std::sin(latitude);
        // Rounding can leave the cosine at a pole slightly below zero; the clamp keeps the radius
        // from going negative.
        profile.push_back({radius * std::max(out, 0.0f), centreY + radius * up, out, up});
    }
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    Builder b;
    const glm::vec3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
    switch (type) {
    case PrimitiveType::Cube:
        // In each call the order of the half axes makes their cross product point away from the
        // cube's centre: y then z gives +X, z then y gives -X.
        b.AddQuad(x * 0.5f, y * 0.5f, z * 0.5f);
        b.AddQuad(-x * 0.5f, z * 0.5f, y * 0.5f);
        b.AddQuad(y * 0.5f, z * 0.5f, x * 0.5f);
        b.AddQuad(-y * 0.5f, x * 0.5f, z * 0.5f);
        b.AddQuad(z * 0.5f, x * 0.5f, y * 0.5f);
        b.AddQuad(-z * 0.5f, y * 0.5f, x * 0.5f);
        break;
    // Ten units a side, facing +Y.
    case PrimitiveType::Plane: b.AddQuad(glm::vec3(0.0f), z * 5.0f, x * 5.0f); break;
    // One unit a side, facing -Z, towards a camera that looks along +Z.
    case PrimitiveType::Quad: b.AddQuad(glm::vec3(0.0f), y * 0.5f, x * 0.5f); break;
    case PrimitiveType::Sphere: {
        // Ends up with nine points: five from each half, less the shared equator.
        std::vector<ProfilePoint> profile;
        AddHemisphere(profile, 0.5f, 0.0f, true);
        profile.pop_back(); // the equator once
        AddHemisphere(profile, 0.5f, 0.0f, false);
        b.AddLathe(profile);
        break;
    }
    case PrimitiveType::Capsule: {
        std::vector<ProfilePoint> profile;
        // Both equators are kept here, at heights 0.5 and -0.5; the strip between them is the
        // straight side, and the whole shape is 2 units high.
        AddHemisphere(profile, 0.5f, 0.5f, true);
        AddHemisphere(profile, 0.5f, -0.5f, false);
        b.AddLathe(profile);
        break;
    }
    case PrimitiveType::Cylinder:
        // Each rim is listed twice, once with the cap's normal and once with the side's. The strip
        // between the two copies has no area, so AddTriangle drops it.
        b.AddLathe({{0.0f, 1.0f, 0.0f, 1.0f},
                    {0.5f, 1.0f, 0.0f, 1.0f},
                    {0.5f, 1.0f, 1.0f, 0.0f},
                    {0.5f, -1.0f, 1.0f, 0.0f},
                    {0.5f, -1.0f, 0.0f, -1.0f},
                    {0.0f, -1.0f, 0.0f, -1.0f}});
        break;
    }
    auto mesh = std::make_shared<Mesh>(ToString(type));
    mesh->SetVertices(std::move(b.vertices));
    mesh->SetNormals(std::move(b.normals));
    mesh->SetTriangles(std::move(b.triangles));
    return mesh;
}

// What a mesh file holds.
struct MeshFile {
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    // Wider and signed, so that a negative or huge index in a file reaches Read's range check
    // instead of wrapping into a valid one.
    std::vector<int64_t> triangles;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, vertices);
        QORV_FIELD(v, normals);
        QORV_FIELD(v, triangles);
    }
};

// Loaded meshes by the full path of their file, so a changed asset root (tests) never hands out a
// mesh of another folder.
std::map<std::filesystem::path, std::shared_ptr<const Mesh>>& Loaded() {
    static std::map<std::filesystem::path, std::shared_ptr<const Mesh>> loaded;
    return loaded;
}

} // namespace

void Mesh::SetVertices(std::vector<glm::vec3> value) {
    vertices = std::move(value);
    // Normals of a matching count are kept even if the shape changed; call RecalculateNormals when
    // they should follow.
    if (!normals.empty() && normals.size() != vertices.size()) normals.clear();
    for (uint32_t index : triangles)
        if (index >= vertices.size()) {
            Log::Error("Mesh '" + name + "': its triangles name vertices that are gone; they are dropped");
            // One bad index drops the whole list. Clearing invalidates the loop's iterators, so
            // the break has to follow.
            triangles.clear();
            break;
        }
    UpdateBounds();
}

bool Mesh::SetNormals(std::vector<glm::vec3> value) {
    // An empty list passes and removes the normals.
    if (!value.empty() && value.size() != vertices.size()) {
        Log::Error("Mesh '" + name + "': " + std::to_string(value.size()) + " normals for " +
                   std::to_string(vertices.size()) + " vertices are refused");
        return false;
    }
    normals = std::move(value);
    return true;
}

bool Mesh::SetTriangles(std::vector<uint32_t> value) {
    if (value.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': " + std::to_string(value.size()) +
                   " triangle indices are not a multiple of three; refused");
        return false;
    }
    // Every index is checked before the move, so a refusal leaves the old list whole. With four
    // vertices, index 3 is the last one accepted.
    for (uint32_t index : value)
        if (index >= vertices.size()) {
            Log::Error("Mesh '" + name + "': the triangle index " + std::to_string(index) + " is past its " +
                       std::to_string(vertices.size()) + " vertices; refused");
            return false;
        }
    triangles = std::move(value);
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sum(vertices.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Not normalised: larger triangles weigh more.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    // A vertex that no triangle uses, or whose contributions cancel out, has a zero sum that
    // cannot be normalised; it gets an upward normal.
    for (glm::vec3& n : sum) n = glm::dot(n, n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
    normals = std::move(sum);
}

void Mesh::UpdateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: points from x = 2 to x = 3 must
    // not give a box from 0 to 3.
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (const glm::vec3& v : vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    bounds = Bounds::FromMinMax(low, high);
}

std::shared_ptr<const Mesh> Mesh::Create(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<const Mesh>> made;
    // The first request inserts a null entry, and the reference to it is filled in below.
    auto& mesh = made[type];
    if (!mesh) {
        auto built = Build(type);
        // Set while the mesh is still non-const; MeshReference::Set reads it to write the shape's
        // name back.
        built->primitive = type;
        mesh = std::move(built);
    }
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Load(std::string_view resourcePath) {
    return RenderDetail::LoadJsonAsset(Loaded(), "Mesh", resourcePath, FileExtension,
                                       [&](const ValueDict& document, const std::string& file) {
                                           return Read(document, file, resourcePath);
                                       });
}

std::shared_ptr<const Mesh> Mesh::Read(const ValueDict& document, const std::string& file,
                                       std::string_view resourcePath) {
    MeshFile data;
    // Stricter than for a material: a single bad field rejects the whole file.
    if (ReadFields(data, document, FieldSource{file, {}, "Mesh"}) > 0) {
        Log::Error("Mesh: '" + file + "' is not a valid mesh; it is not loaded");
        return nullptr;
    }
    // The resources path has no extension: its last part is the file's name.
    auto mesh = std::make_shared<Mesh>(data.name.empty() ? std::filesystem::path(resourcePath).filename().string()
                                                         : data.name);
    mesh->resourcePath = std::string(resourcePath);
    if (data.triangles.size() % 3 != 0) {
        Log::Error("Mesh: '" + file + "' has " + std::to_string(data.triangles.size()) +
                   " triangle indices, not a multiple of three; it is not loaded");
        return nullptr;
    }
    std::vector<uint32_t> triangles;
    triangles.reserve(data.triangles.size());
    for (int64_t index : data.triangles) {
        // With three vertices, both -1 and 3 are refused. The sign is tested first, so the cast
        // only sees non-negative values.
        if (index < 0 || static_cast<uint64_t>(index) >= data.vertices.size()) {
            Log::Error("Mesh: '" + file + "' has the triangle index " + std::to_string(index) + " for " +
                       std::to_string(data.vertices.size()) + " vertices; it is not loaded");
            return nullptr;
        }
        triangles.push_back(static_cast<uint32_t>(index));
    }
    // The move takes the vertices out of data, so the checks that read their count have to come
    // before it.
    mesh->SetVertices(std::move(data.vertices));
    if (!mesh->SetTriangles(std::move(triangles))) return nullptr;
    // Needs the triangles already in place, since the normals are computed from them. Normals
    // given in the wrong number fail the load.
    if (data.normals.empty()) mesh->RecalculateNormals();
    else if (!mesh->SetNormals(std::move(data.normals))) return nullptr;
    return mesh;
}

} // namespace Engine
