#pragma once

#include "engine/EnumNames.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace Engine::UI {

/// A colour as red, green, blue and alpha in [0, 1]; designer files write it as a list of four
/// numbers.
using Color = glm::vec4;

/// An axis-aligned rectangle: its lower-left corner and its size. On the screen and on canvases the
/// y axis points up, so (x, y) is the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    /// The rectangle between two corners, in any order.
    static Rect MinMax(glm::vec2 a, glm::vec2 b) {
        glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when the point lies inside or on the edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    /// True when the two rectangles share more than an edge.
    bool Overlaps(const Rect& o) const {
        return o.x < XMax() && o.XMax() > x && o.y < YMax() && o.YMax() > y;
    }
    /// The common part of both (empty, at the nearest corner, when they do not meet).
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    bool operator==(const Rect&) const = default;
};

/// A corner, edge middle or centre of a rectangle: where texts align and where layout groups put
/// their children.
QORV_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
          MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)

/// The horizontal fraction of an anchor: 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// The vertical fraction of an anchor measured downwards: 0 upper, 0.5 middle, 1 lower.
inline float AnchorDown(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace Engine::UI
