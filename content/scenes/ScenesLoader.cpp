/*
 * Walks the listed bundle files at start-up, turns each into a scene document and builds only the
 * last one in the world. SceneOf does the work per bundle: it reads the bytes, compares their
 * digest, opens the archive and parses its first scene. Each step hands back nullopt on failure,
 * and the first failure ends the walk.
 */
#include "content/scenes/ScenesLoader.h"

#include "content/bundles/IAssetBundlesLoader.h"
#include "core/types/AssetBundleType.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUnit.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleLimits.h"
#include "engine/bundles/Sha256.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace Qorv {

namespace {

// The bytes of a bundle file under the asset root, within the archive size limit; nullopt after an
// error line that says why.
std::optional<std::string> ReadBundleFile(const std::string& path) {
    std::string reason;
    // The name is checked before it is resolved, so a refused path never reaches the file system.
    if (!Engine::Bundle::SafeName(path, &reason)) {
        Engine::Log::Error("Bundle file '" + path + "' refused: its path has " + reason);
        return std::nullopt;
    }
    const auto full = Engine::Assets::Resolve(path);
    if (!full) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(*full, error);
    if (error || !std::filesystem::is_regular_file(*full, error)) return std::nullopt;
    // Compared before the file is read, so an oversized file is not pulled into memory.
    if (size > Engine::BundleLimits{}.maxArchiveBytes) {
        Engine::Log::Error("Bundle file '" + path + "' refused: " + std::to_string(size) + " bytes is above the limit");
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set without end-of-file, so it gives nullopt
    // here instead of passing as an empty bundle.
    if (!in.good() && !in.eof()) return std::nullopt;
    return bytes;
}

} // namespace

void ScenesLoader::OnStarted() {
    // Each load replaces the scene before it, so only the last bundle's scene would stay: every
    // bundle is opened and checked in order, and that last scene is the one built.
    std::optional<std::pair<std::string, Engine::ValueDict>> last;
    for (size_t i = 0; i < pathToScenes.size(); ++i) {
        auto scene = SceneOf(i);
        if (!scene) {
            Engine::Log::Error("Failed to load AssetBundle '" + pathToScenes[i] + "'!", this);
            // What was taken before stays in last: if the second of three bundles fails, the first
            // one's scene is still loaded and the third is not opened.
            break;
        }
        last = std::move(scene);
    }
    Engine::World* world = GetWorld();
    if (!last || !world) return;
    Engine::SceneLoader::LoadSceneFromDocument(*world, last->first, std::move(last->second), last->first);
}

std::optional<std::pair<std::string, Engine::ValueDict>> ScenesLoader::SceneOf(size_t index) {
    const std::string& path = pathToScenes[index];
    // The digest list may be shorter than the path list; a missing entry counts as an empty digest
    // and is refused below, before the file is read.
    const std::string digest = index < digests.size() ? digests[index] : std::string();
    if (digest.empty()) {
        Engine::Log::Error("Bundle file '" + path + "' refused: it carries no SHA-256 digest", this);
        return std::nullopt;
    }
    const auto bytes = ReadBundleFile(path);
    if (!bytes) return std::nullopt;
    // The text is compared exactly, so a digest written in upper-case hex does not match. The same
    // bytes are opened afterwards, so a change of the file on disk in between has no effect.
    if (Engine::Sha256Hex(*bytes) != digest) {
        Engine::Log::Error("Bundle '" + path + "' refused: its SHA-256 differs from the entry's digest", this);
        return std::nullopt;
    }
    const std::unique_ptr<Engine::Bundle> bundle = Engine::Bundle::Open(*bytes, path);
    if (!bundle) return std::nullopt;
    const std::vector<std::string> scenes = bundle->NamesOfType("scene");
    if (scenes.empty()) {
        Engine::Log::Error("Bundle '" + path + "' lists no scene", this);
        return std::nullopt;
    }
    std::string error;
    auto parsed = Engine::Json::Parse(*bundle->Read(scenes.front()), &error);
    Engine::ValueDict* document = parsed ? parsed->AsDict() : nullptr;
    if (!document) {
        Engine::Log::Error("Bundle scene '" + scenes.front() + "' is not a JSON object " + error, this);
        return std::nullopt;
    }
    // The document points into parsed, which ends with this function, so its content is moved out
    // into the result.
    return std::make_pair(scenes.front(), std::move(*document));
}

} // namespace Qorv
