/*
 * Turns resources paths into shared Texture objects that hold a file name and no pixels. Load()
 * expands a path into candidate files, resolves each one, and returns the cached texture or makes
 * one for the first file found. The cache holds owning pointers and nothing here removes them, so
 * a loaded texture stays until the program ends.
 */
#include "engine/render/Texture.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

namespace {

// The order is the search order: with both wood.png and wood.jpg present, "wood" gives the PNG.
constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};

// Loaded textures by the full path of their file (a changed asset root never mixes them up).
std::map<std::filesystem::path, std::shared_ptr<Texture>>& Loaded() {
    static std::map<std::filesystem::path, std::shared_ptr<Texture>> loaded;
    return loaded;
}

bool HasImageExtension(std::string_view path) {
    for (std::string_view extension : kExtensions)
        if (path.ends_with(extension)) return true;
    return false;
}

} // namespace

Texture::Texture(std::string path) : assetPath(std::move(path)) {
    name = std::filesystem::path(assetPath).stem().string();
}

std::string Texture::ResourcePath() const {
    for (std::string_view extension : kExtensions)
        if (assetPath.ends_with(extension)) return assetPath.substr(0, assetPath.size() - extension.size());
    return assetPath;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourcePath) {
    if (resourcePath.empty()) {
        Log::Error("Texture: an empty path names no picture");
        return nullptr;
    }
    std::vector<std::string> candidates;
    if (HasImageExtension(resourcePath)) candidates.emplace_back(resourcePath);
    else
        for (std::string_view extension : kExtensions) candidates.push_back(std::string(resourcePath) + std::string(extension));
    auto& loaded = Loaded();
    for (const std::string& candidate : candidates) {
        const std::optional<std::filesystem::path> full = Assets::Resolve(candidate);
        // A path that does not resolve ends the search; the remaining extensions are not tried.
        if (!full) return nullptr;
        // The cache is asked before the disk, so a texture already loaded is returned even if its
        // file has gone.
        if (auto it = loaded.find(*full); it != loaded.end()) return it->second;
        std::error_code error;
        if (!std::filesystem::is_regular_file(*full, error)) continue;
        auto texture = std::make_shared<Texture>(candidate);
        loaded.emplace(*full, texture);
        return texture;
    }
    Log::Error("Texture: no picture at '" + std::string(resourcePath) + "'");
    return nullptr;
}

} // namespace Engine
