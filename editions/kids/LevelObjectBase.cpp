/*
 * Builds level assets from a JSON file or from a dictionary in memory. Both ways keep the whole
 * dictionary and then let DeclareFields read the common fields out of it through a visitor, whose
 * source names the file or the asset.
 */
#include "editions/kids/LevelObjectBase.h"

#include "content/AssetFiles.h"
#include "engine/Assets.h"

namespace Qorv::ZIVIDA {

std::unique_ptr<LevelObjectBase> LevelObjectBase::Load(std::string_view resourcePath) {
    std::optional<std::string> found = AssetFiles::Find(resourcePath, {".json"});
    if (!found) return nullptr;
    std::optional<Engine::ValueDict> document = Engine::Assets::LoadJson(*found);
    if (!document) return nullptr;
    auto asset = std::make_unique<LevelObjectBase>();
    asset->name = std::string(resourcePath);
    asset->fields = *document;
    // Only the common fields are read here: the rest belongs to the panel's own asset kind.
    Engine::FieldVisitor::ReadState state{Engine::FieldSource{*found, {}, "LevelObjectBase"}, nullptr, 0};
    Engine::FieldVisitor visitor(*document, state);
    asset->DeclareFields(visitor);
    return asset;
}

std::unique_ptr<LevelObjectBase> LevelObjectBase::FromFields(std::string name, Engine::ValueDict fields) {
    auto asset = std::make_unique<LevelObjectBase>();
    asset->name = std::move(name);
    asset->fields = std::move(fields);
    // Both arguments have been moved from by now, so the visitor and its source must use the
    // asset's own name and fields.
    Engine::FieldVisitor::ReadState state{Engine::FieldSource{asset->name, {}, "LevelObjectBase"}, nullptr, 0};
    Engine::FieldVisitor visitor(asset->fields, state);
    asset->DeclareFields(visitor);
    return asset;
}

} // namespace Qorv::ZIVIDA
