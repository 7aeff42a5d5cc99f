/*
 * Reads a template file into memory once and builds copies from the kept document. Load returns an
 * object only when the file is found, its JSON loads and it has an "object" key, so a bad template
 * shows up at loading and not at the first copy.
 */
#include "content/ObjectTemplate.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"

#include <filesystem>
#include <optional>

namespace Qorv {

std::string ObjectTemplate::Name() const { return std::filesystem::path(file).stem().string(); }

Engine::SceneObject* ObjectTemplate::Instantiate(Engine::World& world, Engine::SceneObject* parent) const {
    return Engine::SceneLoader::Instantiate(world, document, file, parent);
}

std::unique_ptr<ObjectTemplate> ObjectTemplate::Load(std::string_view resourcePath) {
    std::optional<std::string> found = AssetFiles::Find(resourcePath, {".json"});
    if (!found) return nullptr;
    std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(*found);
    if (!document) return nullptr;
    if (!document->Contains("object")) {
        Engine::Log::Error(*found + ": not an object template (it has no \"object\")");
        return nullptr;
    }
    // found is moved only here, after the error message above has used it.
    return std::make_unique<ObjectTemplate>(std::move(*found), std::move(*document));
}

} // namespace Qorv
