#pragma once

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Value.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::RenderDetail {

/// Loads a render asset kept as a JSON file "<resourcePath><extension>" once: later requests give
/// the kept object. Cached by the file's full path, so a changed asset root (tests) never hands out
/// an asset of another folder. An empty or refused path, a missing file (an error line; looked for
/// again next time) or one that cannot be read gives nullptr; build gives the asset from the file's
/// document and asset path, or nullptr (having said why).
template <class T, class Build>
std::shared_ptr<T> LoadJsonAsset(std::map<std::filesystem::path, std::shared_ptr<T>>& cache, std::string_view kind,
                                 std::string_view resourcePath, std::string_view extension, Build build) {
    if (resourcePath.empty()) {
        Log::Error(std::string(kind) + ": an empty path names none");
        return nullptr;
    }
    const std::string file = std::string(resourcePath) + std::string(extension);
    const std::optional<std::filesystem::path> full = Assets::Resolve(file);
    if (!full) return nullptr;
    if (auto it = cache.find(*full); it != cache.end()) return it->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*full, error)) {
        Log::Error(std::string(kind) + ": none at '" + std::string(resourcePath) + "' (" + file + " is missing)");
        return nullptr;
    }
    std::optional<ValueDict> document = Assets::LoadJson(file);
    if (!document) return nullptr;
    std::shared_ptr<T> asset = build(*document, file);
    if (asset) cache.emplace(*full, asset);
    return asset;
}

} // namespace Engine::RenderDetail
