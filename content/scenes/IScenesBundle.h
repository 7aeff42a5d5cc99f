#pragma once

#include "core/types/AssetBundleType.h"

#include <string>
#include <vector>

namespace Qorv {

/// What the scene service needs of the asset bundle service (registered as
/// StaticType::AssetBundlesLoader) to take its scenes from a bundle: the bundle service implements
/// it. Scene content read from a bundle is handed to Engine::SceneLoader::LoadSceneFromDocument.
class IScenesBundle {
public:
    virtual ~IScenesBundle() = default;
    /// The scene names the bundle of that type lists, in its order; empty while it is not loaded.
    virtual std::vector<std::string> GetAllScenesPath(AssetBundleType type) = 0;
    /// Starts loading the named scene of that bundle in place of the current scene (over frames);
    /// false, after an error line, when the bundle has no such scene or is not loaded.
    virtual bool LoadSceneFullPath(AssetBundleType type, const std::string& sceneName) = 0;
};

} // namespace Qorv
