/*
 * Rebuilds a skin's bone list for another skeleton by passing each source bone's name to the
 * caller's look-up.
 */
#include "action/units/models/SkinBinding.h"

#include "engine/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Qorv {

std::vector<Engine::Ref<Engine::SceneObject>> BonesByName(
    const Engine::SkinnedMeshRenderer& source, const std::function<Engine::SceneObject*(const std::string&)>& find) {
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    bones.reserve(source.Bones().size());
    for (const auto& bone : source.Bones()) {
        const Engine::SceneObject* named = bone.Get();
        const std::string name = named ? named->Name() : std::string();
        // An entry is added even when it is empty, so index i of the result still matches bone i
        // of the source.
        bones.emplace_back(name.empty() ? nullptr : find(name));
    }
    return bones;
}

} // namespace Qorv
