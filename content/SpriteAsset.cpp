#include "content/SpriteAsset.h"

#include "content/AssetFiles.h"

#include <filesystem>
#include <optional>

namespace Qorv {

std::string SpriteAsset::Name() const { return std::filesystem::path(sprite.path).stem().string(); }

std::unique_ptr<SpriteAsset> SpriteAsset::Load(std::string_view resourcePath) {
    std::optional<std::string> found = AssetFiles::Find(resourcePath, {".png", ".jpg", ".jpeg"});
    if (!found) return nullptr;
    Engine::UI::Sprite sprite;
    sprite.path = std::move(*found);
    return std::make_unique<SpriteAsset>(std::move(sprite));
}

} // namespace Qorv
