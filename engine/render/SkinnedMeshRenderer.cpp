/*
 * Chooses the matrix at each call, so losing the root bone falls back to the owner.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/SceneObject.h"

namespace Engine {

glm::mat4 SkinnedMeshRenderer::DrawMatrix() const {
    const SceneObject* root = RootBone();
    return root ? root->LocalToWorld() : Owner()->LocalToWorld();
}

} // namespace Engine
