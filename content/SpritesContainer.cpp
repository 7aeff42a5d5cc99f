/*
 * Finds the file, parses it and fills the fields, in that order; failing either of the first two
 * steps gives nullptr.
 */
#include "content/SpritesContainer.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"

#include <optional>

namespace Qorv {

std::unique_ptr<SpritesContainer> SpritesContainer::Load(std::string_view resourcePath) {
    std::optional<std::string> found = AssetFiles::Find(resourcePath, {".json"});
    if (!found) return nullptr;
    std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(*found);
    if (!document) return nullptr;
    auto container = std::make_unique<SpritesContainer>();
    // Its outcome is not examined: once the JSON parses, the caller gets a container.
    Engine::ReadFields(*container, *document, Engine::FieldSource{*found, {}, "SpritesContainer"});
    return container;
}

} // namespace Qorv
