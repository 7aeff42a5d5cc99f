/*
 * Flattens what a camera sees into lists of coloured world-space vertices. Build asks CameraView
 * for the visible renderers and passes each one to AddLine or AddMesh, which append to the same
 * FlatScene, so vertices follow the order of the renderers. Mesh faces take one colour each from
 * Shade, while lines keep their gradient unlit.
 */
#include "engine/render/FlatScene.h"

#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {

namespace {

glm::vec4 MaterialColor(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.DrawnMaterial(0);
    return material ? material->Color() : FlatScene::NoMaterialColor;
}

void AddMesh(FlatScene& scene, const Renderer& renderer, const Mesh& mesh, const Camera& camera) {
    const glm::mat4 toWorld = renderer.DrawMatrix();
    const glm::vec4 color = MaterialColor(renderer);
    // Chosen once per renderer, since the alpha is the same for all its faces; an alpha of exactly
    // 1 counts as opaque.
    std::vector<FlatVertex>& out = color.a < 1.0f ? scene.transparent : scene.opaque;
    const SceneObject* eye = camera.Owner();
    const glm::vec3 eyePosition = eye->Position();
    const glm::vec3 forward = eye->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const auto& vertices = mesh.Vertices();
    const auto& triangles = mesh.Triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        glm::vec3 corner[3];
        for (size_t k = 0; k < 3; ++k) corner[k] = glm::vec3(toWorld * glm::vec4(vertices[triangles[t + k]], 1.0f));
        glm::vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        // Twice the triangle's area. The negated test below also skips a NaN length, and it keeps
        // the division from meeting zero.
        const float length = glm::length(normal);
        // A triangle squashed flat (by its mesh or by a zero scale) covers no pixel.
        if (!(length > 1e-12f)) continue;
        normal /= length;
        // Any corner would do in perspective: all three lie in the face's plane, so their dot
        // products with the normal agree. Orthographic rays all run along forward.
        const glm::vec3 view = camera.Orthographic() ? forward : corner[0] - eyePosition;
        if (glm::dot(normal, view) > 0.0f) normal = -normal;
        const glm::vec4 shaded = FlatScene::Shade(color, normal);
        for (const glm::vec3& p : corner) out.push_back({p, shaded});
    }
}

void AddLine(FlatScene& scene, const LineRenderer& line) {
    const size_t count = line.PositionCount();
    if (count < 2) return;
    const glm::vec4 tint = line.DrawnMaterial(0) ? line.DrawnMaterial(0)->Color() : glm::vec4(1.0f);
    // Four points give three segments, or four when looped, the last one joining point 3 to point
    // 0.
    const size_t segments = line.Loop() ? count : count - 1;
    const auto colorAt = [&](size_t index) {
        // The early return for fewer than two points keeps this divisor above zero. With five
        // points, index 2 gives 0.5, halfway between the two colours.
        const float t = static_cast<float>(index) / static_cast<float>(count - 1);
        return glm::mix(line.StartColor(), line.EndColor(), t) * tint;
    };
    for (size_t i = 0; i < segments; ++i) {
        const size_t next = (i + 1) % count;
        scene.lines.push_back({line.WorldPosition(i), colorAt(i)});
        scene.lines.push_back({line.WorldPosition(next), colorAt(next)});
    }
}

} // namespace

glm::vec3 FlatScene::LightDirection() { return glm::normalize(glm::vec3(-0.4f, 1.0f, -0.6f)); }

glm::vec4 FlatScene::Shade(glm::vec4 color, glm::vec3 normal) {
    // A face square to the light gets 1, one turned away gets 0.35, and a dot product of 0.5 gives
    // 0.35 + 0.65 * 0.5 = 0.675.
    const float lit = Ambient + (1.0f - Ambient) * std::max(0.0f, glm::dot(normal, LightDirection()));
    return {glm::vec3(color) * lit, color.a};
}

FlatScene FlatScene::Build(const World& world, const Camera& camera) {
    FlatScene scene;
    for (Renderer* renderer : CameraView::VisibleRenderers(world, camera)) {
        if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) AddLine(scene, *line);
        else if (const std::shared_ptr<const Mesh> mesh = renderer->DrawnMesh()) AddMesh(scene, *renderer, *mesh, camera);
        else continue;
        ++scene.renderers;
    }
    return scene;
}

} // namespace Engine
