#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// An axis-aligned box: its centre and half its size along each axis.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    /// The box from its smallest to its largest corner.
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    /// The whole size along each axis.
    glm::vec3 Size() const { return extents * 2.0f; }
    /// The smallest box holding this one and the point.
    void Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The smallest axis-aligned box holding this box moved by the matrix (its eight corners).
    Bounds Transformed(const glm::mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

inline Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // The centre moves with the matrix; each axis's half size spreads over the new axes by the
    // absolute values of the matrix's columns (the tightest box of the rotated one).
    const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1.0f));
    glm::vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
    return {c, e};
}

} // namespace Engine
