/*
 * Loads material files on demand and keeps each one in a map that owns it, so repeated requests
 * give the same pointer. Failed loads are not stored and are tried again at the next request.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace Engine {

namespace {

constexpr std::string_view Extension = ".json";

// Loaded materials by the full path of their file, so that a changed asset root (tests) never
// hands out a material of another folder.
std::map<std::filesystem::path, std::unique_ptr<PhysicsMaterial>>& Loaded() {
    static std::map<std::filesystem::path, std::unique_ptr<PhysicsMaterial>> loaded;
    return loaded;
}

} // namespace

// "Physics/Metal" and "Physics/Metal.json" resolve to one file and so share one material.
PhysicsMaterial* PhysicsMaterial::Load(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    std::string file(resourcePath);
    if (!file.ends_with(Extension)) file += Extension;
    const std::optional<std::filesystem::path> full = Assets::Resolve(file);
    if (!full) return nullptr;
    auto& loaded = Loaded();
    // A stored material is returned before the disk is looked at, so later changes to its file
    // have no effect.
    if (auto it = loaded.find(*full); it != loaded.end()) return it->second.get();
    std::error_code error;
    // The error_code form reports a file system failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(*full, error)) return nullptr;
    std::optional<ValueDict> document = Assets::LoadJson(file);
    if (!document) return nullptr;
    std::string materialPath(resourcePath);
    if (materialPath.ends_with(Extension)) materialPath.resize(materialPath.size() - Extension.size());
    auto material = std::make_unique<PhysicsMaterial>(std::filesystem::path(materialPath).filename().string(),
                                                      materialPath);
    ReadFields(*material, *document, FieldSource{file, {}, "PhysicsMaterial"});
    // Taken before the move below, which leaves the local pointer null.
    PhysicsMaterial* taken = material.get();
    loaded.emplace(*full, std::move(material));
    return taken;
}

} // namespace Engine
