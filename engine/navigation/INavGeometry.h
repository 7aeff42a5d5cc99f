#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

/// A component that gives geometry to the navigation bake (a floor, a wall, a collider). The bake
/// of a scene asks every such component of an active object (and, for a behaviour, an enabled one).
class INavGeometry {
public:
    virtual ~INavGeometry() = default;
    /// Appends world-space triangles, three corners each. Either winding will do: the bake judges a
    /// surface walkable by its slope alone, whichever way it faces.
    virtual void AppendTriangles(std::vector<glm::vec3>& triangles) const = 0;
    /// The navigation area of those triangles (NavMesh::Walkable unless the component says other).
    virtual int NavArea() const { return 0; }
    /// False leaves the component out of bakes for now (a trigger collider: nothing stands on it).
    virtual bool InNavBake() const { return true; }
};

} // namespace Engine
