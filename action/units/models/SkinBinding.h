#pragma once

#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
}

namespace Qorv {

/// Binds a skin to a skeleton by bone names: for each bone of the source skin, in order, the bone
/// the look-up finds for its name; an unset or destroyed source bone, an unnamed one or one the
/// look-up does not find gives an empty bone.
std::vector<Engine::Ref<Engine::SceneObject>> BonesByName(
    const Engine::SkinnedMeshRenderer& source, const std::function<Engine::SceneObject*(const std::string&)>& find);

} // namespace Qorv
