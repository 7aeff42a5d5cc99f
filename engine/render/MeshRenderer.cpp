/*
 * Looks the mesh up on the owner's MeshFilter at every call, keeping no copy here.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/SceneObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = Owner()->GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

} // namespace Engine
