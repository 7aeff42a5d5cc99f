/*
 * Binds the mesh component types to names in the component registry; changing a name here cuts off
 * scene files written with it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

} // namespace Engine
