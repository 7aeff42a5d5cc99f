#include "engine/physics/Collider.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Segments around a sphere or capsule in the triangles given to geometry readers.
constexpr int kRing = 12;
constexpr int kBands = 6;

// Appends a triangle wound counter-clockwise seen from outside, outside being away from the
// inner point given; degenerate triangles are left out.
void Triangle(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inner) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-12f) return;
    if (glm::dot(n, (a + b + c) / 3.0f - inner) < 0.0f) std::swap(b, c);
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// A capsule about the y axis (a sphere with half 0): rings of latitude from the top pole, the
// equator twice (raised by +half and lowered by -half), down to the bottom pole.
void AppendRound(std::vector<glm::vec3>& out, float radius, float half) {
    std::vector<std::pair<float, float>> rows; // (theta, y offset)
    for (int r = 0; r <= kBands / 2; ++r) rows.emplace_back(kPi * static_cast<float>(r) / kBands, half);
    for (int r = kBands / 2; r <= kBands; ++r) rows.emplace_back(kPi * static_cast<float>(r) / kBands, -half);
    auto at = [&](size_t row, int step) {
        const float theta = rows[row].first;
        const float phi = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(kRing);
        return glm::vec3(radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta) + rows[row].second,
                         radius * std::sin(theta) * std::sin(phi));
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (int step = 0; step < kRing; ++step) {
            const glm::vec3 a = at(row, step), b = at(row, step + 1), c = at(row + 1, step), d = at(row + 1, step + 1);
            const glm::vec3 mid = (a + b + c + d) * 0.25f;
            const glm::vec3 inner(0.0f, std::clamp(mid.y, -half, half), 0.0f);
            Triangle(out, a, b, c, inner);
            Triangle(out, b, d, c, inner);
        }
    }
}

void AppendBox(std::vector<glm::vec3>& out, glm::vec3 h) {
    // Corners by bits (x, y, z); each face as two triangles.
    auto corner = [&](int i) { return glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z); };
    const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& f : faces) {
        Triangle(out, corner(f[0]), corner(f[1]), corner(f[2]), glm::vec3(0.0f));
        Triangle(out, corner(f[0]), corner(f[2]), corner(f[3]), glm::vec3(0.0f));
    }
}

} // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (state) state->impl->RemoveCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return state ? state->rigidbody.Get() : nullptr; }

void Collider::OnEnabled() {
    if (World* world = GetWorld()) PhysicsWorld::Of(*world).Internals().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (state) state->impl->RemoveCollider(*this);
}

void Collider::OnDestroyed() {
    if (state) state->impl->RemoveCollider(*this);
}

void Collider::DeclareFields(FieldVisitor& v) {
    QORV_FIELD(v, isTrigger);
    QORV_FIELD(v, center);
    QORV_FIELD(v, material);
}

void Collider::AppendTriangles(std::vector<glm::vec3>& out) const {
    const SceneObject* object = Owner();
    if (!object) return;
    const ColliderShape shape = Shape();
    PhysicsInternal::Pose pose = PhysicsInternal::PoseOf(*object);
    if (dynamic_cast<const CharacterController*>(this) != nullptr) {
        // Character movers stay upright and unscaled.
        pose.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        pose.scale = glm::vec3(1.0f);
    }
    const glm::vec3 s = pose.scale;
    std::vector<glm::vec3> local;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        AppendBox(local, glm::abs(shape.size * s) * 0.5f);
        break;
    case ColliderShape::Kind::Sphere:
        AppendRound(local, std::abs(shape.radius) * std::max({s.x, s.y, s.z}), 0.0f);
        break;
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(shape.direction, 0, 2);
        const float along = s[axis];
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float r = std::abs(shape.radius) * across;
        const float half = std::max(0.0f, std::abs(shape.height) * along * 0.5f - r);
        AppendRound(local, r, half);
        if (axis != 1) {
            // Turn the y-axis capsule onto its axis.
            for (auto& p : local) p = axis == 0 ? glm::vec3(p.y, -p.x, p.z) : glm::vec3(p.x, -p.z, p.y);
        }
        break;
    }
    case ColliderShape::Kind::Mesh:
        if (shape.vertices && shape.triangles) {
            const auto& vs = *shape.vertices;
            const auto& ts = *shape.triangles;
            for (size_t i = 0; i + 2 < ts.size(); i += 3) {
                const int a = ts[i], b = ts[i + 1], c = ts[i + 2];
                const int n = static_cast<int>(vs.size());
                if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
                // Mesh triangles keep the winding they were given.
                local.push_back(vs[static_cast<size_t>(a)] * s);
                local.push_back(vs[static_cast<size_t>(b)] * s);
                local.push_back(vs[static_cast<size_t>(c)] * s);
            }
        }
        break;
    }
    const glm::vec3 offset = shape.center * s;
    out.reserve(out.size() + local.size());
    for (const glm::vec3& p : local) out.push_back(pose.position + pose.rotation * (offset + p));
}

} // namespace Engine
