#include "content/scenes/ScenesFromBundles.h"

#include "content/AssetFiles.h"
#include "content/scenes/IScenesBundle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "content/bundles/AssetBundlesLoader.h"
#include "content/scenes/MapEntitySimple.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Qorv {

std::optional<std::string> ScenesFromBundles::GetRandomMap() {
    auto* bundles = ExtensionsBase::Exists(Qorv::StaticType::AssetBundlesLoader)
                        ? ExtensionsBase::Instance<IScenesBundle>(Qorv::StaticType::AssetBundlesLoader)
                        : nullptr;
    if (!bundles) return std::nullopt;
    const std::vector<std::string> scenes = bundles->GetAllScenesPath(AssetBundleType::Scenes);
    if (scenes.empty()) return std::nullopt;
    // The size is passed as the upper bound and the result used as an index, so Range must leave
    // it out: three names give 0 to 2.
    return scenes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(scenes.size())))];
}

IMapEntity* ScenesFromBundles::GetMapEntity(const std::string& path) {
    if (IMapEntity* map = Find(path)) return map;
    Engine::Log::Warning("Scene by name '" + path + "' is not found!", this);
    // Stored under the lower-cased path, so a later request for the same name in any letter case
    // finds this map and doesn't warn again.
    return Remember(std::make_unique<MapEntitySimple>(path));
}

void ScenesFromBundles::SendEventOnRequest(const std::string&, IMapEntity*) {}

void ScenesFromBundles::LoadLevelMethod(const std::string& sceneName) {
    auto* bundles = ExtensionsBase::Exists(Qorv::StaticType::AssetBundlesLoader)
                        ? ExtensionsBase::Instance<IScenesBundle>(Qorv::StaticType::AssetBundlesLoader)
                        : nullptr;
    if (!bundles) {
        Engine::Log::Error(Description() + ": no asset bundle service to load the scene '" + sceneName + "' from", this);
        return;
    }
    bundles->LoadSceneFullPath(AssetBundleType::Scenes, sceneName);
}

} // namespace Qorv
