/*
 * Chooses and makes cover props for spawn points. Creation registers the service and sorts the
 * props that suit the current map into id lists by size. A later request passes the group's cap
 * first, then draws one id from the list of the spawner's size and instantiates it at the
 * spawner's place.
 */
#include "content/spawns/Hideouts.h"
#include "content/spawns/Hideout.h"
#include "content/spawns/IHideoutSpawner.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/ISceneManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace Qorv {

namespace SCENE {

std::vector<const IResource*> Hideouts::GetResources() {
    std::vector<const IResource*> out;
    // The pointers refer to elements of hideouts, so they hold only until that vector is changed.
    for (const Hideout& row : hideouts) out.push_back(&row);
    return out;
}

std::string Hideouts::Description() const { return "[Hideouts] " + (Owner() ? Owner()->Name() : std::string()); }

void Hideouts::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void Hideouts::OnCreated() {
    // Made with the battle scene: registered, but not kept across scene loads.
    SaveInstance();
    // The only call of Sort: the lists keep the map that is current now, so the scene service must
    // have it set before this object is created.
    Sort();
}

void Hideouts::OnDestroyed() { UnregisterInstance(); }

void Hideouts::Sort() {
    sortedHideouts.clear();
    const ISceneManager* scenes = ExtensionsBase::Exists(Qorv::StaticType::SceneManager)
                                      ? ExtensionsBase::Instance<ISceneManager>(Qorv::StaticType::SceneManager)
                                      : nullptr;
    if (!scenes) {
        Engine::Log::Error(Description() + ": no scene service; no cover props on this map", this);
        return;
    }
    const IMapEntity* map = scenes->CurrentMap();
    if (!map) {
        Engine::Log::Error(Description() + ": no current map; no cover props on this map", this);
        return;
    }
    themes = map->Themes();
    for (const Hideout& prop : hideouts) {
        // Common props fit whatever the map's themes are, even when it lists none; others need
        // their own theme in that list.
        const bool fits = prop.theme == MapTheme::Common ||
                          std::find(themes.begin(), themes.end(), prop.theme) != themes.end();
        if (fits) sortedHideouts[prop.size].push_back(prop.id);
    }
}

const std::vector<int32_t>* Hideouts::Usable(HideoutSize size) const {
    auto it = sortedHideouts.find(size);
    return it == sortedHideouts.end() ? nullptr : &it->second;
}

void Hideouts::AddSpawnerToGroup(IHideoutSpawner* spawner) {
    // Group -1, the spawner's default, belongs to no group and would be a huge index after the
    // cast.
    if (!spawner || spawner->Group() < 0) return;
    // The group number is the index in groups: with two groups listed, a spawner of group 4 adds
    // entries 2, 3 and 4.
    const auto index = static_cast<size_t>(spawner->Group());
    while (groups.size() <= index) groups.emplace_back();
    groups[index].spawners.emplace_back(dynamic_cast<Engine::Object*>(spawner));
}

Engine::SceneObject* Hideouts::Instantiate(IHideoutSpawner* spawner) {
    if (!spawner) return nullptr;
    const int32_t group = spawner->Group();
    // Group 0 and negative groups skip the cap. The list is grown here too, since a spawner may
    // ask before it has been added to its group.
    if (group >= 1) {
        const auto index = static_cast<size_t>(group);
        while (groups.size() <= index) groups.emplace_back();
        if (!groups[index].TrySpawn()) return nullptr;
    }
    const std::vector<int32_t>* usable = Usable(spawner->RandomSize());
    // A size without fitting props has no entry, so the spawner gets nothing rather than a prop of
    // another size.
    if (!usable || usable->empty()) return nullptr;
    const int32_t id = (*usable)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(usable->size())))];
    return InstantiateResource(id, spawner->Position(), spawner->Rotation());
}

} // namespace SCENE
} // namespace Qorv
