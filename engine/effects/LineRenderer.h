#pragma once

#include "engine/Fields.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// A line through a list of points, as data: the window build draws it, headless it is only kept.
/// The width and the colour run from the first point to the last. As a renderer it has material
/// slots and a world box (its points, widened by half its larger width), so it can be tested for
/// visibility like a mesh.
///
/// Designer fields: materials, positions, startWidth, endWidth, startColor, endColor, loop,
/// useWorldSpace.
class LineRenderer : public Renderer {
public:
    /// The points in order.
    const std::vector<glm::vec3>& Positions() const { return positions; }
    /// Replaces every point.
    void SetPositions(std::vector<glm::vec3> value) { positions = std::move(value); }
    /// Number of points.
    size_t PositionCount() const { return positions.size(); }
    /// Grows (new points at the origin) or cuts the list to count points.
    void SetPositionCount(size_t count) { positions.resize(count, glm::vec3(0.0f)); }
    /// The point at an index; the origin for an index out of range.
    glm::vec3 GetPosition(size_t index) const { return index < positions.size() ? positions[index] : glm::vec3(0.0f); }
    /// Sets the point at an index; false (nothing changed) for an index out of range.
    bool SetPosition(size_t index, glm::vec3 value);

    /// Width at the first point, in units.
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    /// Width at the last point, in units.
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    /// Colour at the first point: red, green, blue, alpha in [0, 1].
    glm::vec4 StartColor() const { return startColor; }
    void SetStartColor(glm::vec4 value) { startColor = value; }
    /// Colour at the last point.
    glm::vec4 EndColor() const { return endColor; }
    void SetEndColor(glm::vec4 value) { endColor = value; }
    /// Closes the line from the last point back to the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// The points are world positions; otherwise they are in the object's own space.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    /// A point in world space (the origin's place for an index out of range).
    glm::vec3 WorldPosition(size_t index) const;
    /// The box of the points, widened by half the larger width; false without points.
    bool WorldBounds(Bounds& out) const override;

    void DeclareFields(FieldVisitor& v) {
        Renderer::DeclareFields(v);
        QORV_FIELD(v, positions);
        QORV_FIELD(v, startWidth);
        QORV_FIELD(v, endWidth);
        QORV_FIELD(v, startColor);
        QORV_FIELD(v, endColor);
        QORV_FIELD(v, loop);
        QORV_FIELD(v, useWorldSpace);
    }

private:
    // A new line runs one unit forward from the object's origin.
    std::vector<glm::vec3> positions{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool loop = false;
    bool useWorldSpace = true;
};

} // namespace Engine
