/*
 * Answers requests for unit and weapon templates from two lists that are loaded once and then
 * kept; any other bundle type gets an empty list.
 */
#include "editions/shooter/match/ArenaTemplates.h"

#include "engine/Log.h"

namespace Qorv {

std::vector<std::shared_ptr<const ObjectTemplate>> ArenaTemplates::GetAllTemplates(AssetBundleType type) {
    if (type == AssetBundleType::Units) return Read(units, unitTemplates, unitsRead);
    if (type == AssetBundleType::Weapons) return Read(weapons, weaponTemplates, weaponsRead);
    return {};
}

const ArenaTemplates::Templates& ArenaTemplates::Read(const std::vector<std::string>& paths, Templates& cache,
                                                      bool& read) const {
    if (read) return cache;
    // Set before loading, so an empty list or one whose paths all fail is not read again and its
    // errors are logged once. Paths changed after the first request have no effect.
    read = true;
    for (const std::string& path : paths) {
        std::shared_ptr<const ObjectTemplate> model = ObjectTemplate::Load(path);
        if (!model) {
            Engine::Log::Error(Description() + ": there is no template '" + path + "'", this);
            continue;
        }
        cache.push_back(std::move(model));
    }
    return cache;
}

} // namespace Qorv
