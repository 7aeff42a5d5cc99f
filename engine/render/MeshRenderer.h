#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

/// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    /// The filter's mesh, or nullptr without a filter.
    std::shared_ptr<const Mesh> DrawnMesh() const override;
};

} // namespace Engine
