#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

class Camera;
class World;

/// One corner of a flat-shaded triangle or of a line, in world space, with its final colour.
struct FlatVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
};

/// What the 3D view draws from one camera, worked out without any graphics library: every
/// triangle of every renderer the camera shows, in world space, coloured by its face (the material
/// colour, or grey without a material, times the light the face takes from a fixed direction; the
/// face counts as turned towards the camera, so the meshes' winding does not matter), and the
/// segments of the lines. Textures are not drawn. A renderer whose material colour is not opaque
/// goes with the see-through triangles, drawn after the others.
struct FlatScene {
    /// Direction towards the light, in world space: from above, a little from the left and from the
    /// -Z side (where a camera looking along +Z stands).
    static glm::vec3 LightDirection();
    /// Share of the light that reaches a face turned away from it.
    static constexpr float Ambient = 0.35f;
    /// Colour drawn for a renderer without a material.
    static constexpr glm::vec4 NoMaterialColor{0.7f, 0.7f, 0.7f, 1.0f};
    /// The colour of a face of that normal (pointing out of the side the camera sees).
    static glm::vec4 Shade(glm::vec4 color, glm::vec3 normal);

    /// Three vertices a triangle.
    std::vector<FlatVertex> opaque;
    std::vector<FlatVertex> transparent;
    /// Two vertices a segment.
    std::vector<FlatVertex> lines;
    /// Renderers drawn.
    size_t renderers = 0;

    /// The scene the camera shows of the world (see CameraView::VisibleRenderers).
    static FlatScene Build(const World& world, const Camera& camera);
};

} // namespace Engine
