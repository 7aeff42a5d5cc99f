#pragma once

#include "content/scenes/Scenes.h"

#include <optional>
#include <string>

namespace Qorv {

/// The scene service that takes its scenes from the scenes asset bundle (the asset bundle service,
/// StaticType::AssetBundlesLoader, as IScenesBundle): the draw is among the bundle's scene names,
/// no ToBattle is sent, a synchronous request loads the bundle's scene, and an unknown scene name
/// is a warning and a new MapEntitySimple instead of an error.
class ScenesFromBundles : public Scenes {
public:
    std::optional<std::string> GetRandomMap() override;
    IMapEntity* GetMapEntity(const std::string& path) override;

protected:
    void SendEventOnRequest(const std::string& sceneName, IMapEntity* map) override;
    void LoadLevelMethod(const std::string& sceneName) override;
};

} // namespace Qorv
